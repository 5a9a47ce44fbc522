#include "settings/OptionRows.h"

#include "platform/Convert.h"
#include "settings/PointsText.h"
#include "settings/Registry.h"
#include "settings/ShortCutKeys.h"

#include <string>
#include <utility>

namespace {
template <class... F> struct Overloaded : F... { using F::operator()...; };

// The stored number of a row with a range, as its control holds it.
std::int32_t ReadInRange(TRegistry& registry, const std::string& name, const StoredRange& range) {
    const std::int32_t stored = registry.ReadInteger(name);
    if (stored < range.lowest || stored > range.highest)
        throw InvalidDataType(name);
    return stored - range.offset;
}

// A hotkey field takes the low 16 bits of the stored number; a key that no field holds is refused.
TShortCut StoredShortCut(std::int32_t stored, const std::string& name) {
    const auto value = static_cast<TShortCut>(stored);
    if (!IsStorableKey(value))
        throw InvalidDataType(name);
    return value;
}

void LoadInRange(TRegistry& registry, const OptionRow& row, TOptionControls& into) {
    const std::int32_t value = ReadInRange(registry, row.stored.name, *row.range);
    std::visit(Overloaded{
                   [&](TCheckBox TOptionControls::*box) { (into.*box).SetChecked(value != 0); },
                   [&](TRadioGroup TOptionControls::*group) { (into.*group).SetItemIndex(value); },
                   [&](TEdit TOptionControls::*edit) { (into.*edit).SetText(IntToStr(value)); },
                   [&](THotKey TOptionControls::*field) {
                       (into.*field).SetHotKey(StoredShortCut(value, row.stored.name));
                   },
                   [](TPointList TOptionControls::*) {},
               },
               row.control);
}

void SaveInRange(TRegistry& registry, const OptionRow& row, const TOptionControls& from) {
    const std::int32_t value = std::visit(
        Overloaded{
            [&](TCheckBox TOptionControls::*box) -> std::int32_t { return (from.*box).Checked() ? 1 : 0; },
            [&](TRadioGroup TOptionControls::*group) -> std::int32_t { return (from.*group).ItemIndex(); },
            [&](TEdit TOptionControls::*edit) -> std::int32_t {
                const std::string& text = (from.*edit).Text();
                return text.empty() ? 0 : StrToInt(text);
            },
            [&](THotKey TOptionControls::*field) -> std::int32_t { return (from.*field).HotKey(); },
            [](TPointList TOptionControls::*) -> std::int32_t { return 0; },
        },
        row.control);
    registry.WriteInteger(row.stored.name, value + row.range->offset);
}

// The item whose text is stored; any other text leaves the choice as it was.
void LoadTextChoice(TRegistry& registry, const OptionRow& row, TOptionControls& into) {
    const std::string text = registry.ReadString(row.stored.name);
    for (std::size_t i = 0; i < row.itemTexts.size(); ++i)
        if (text == row.itemTexts[i])
            (into.*std::get<TRadioGroup TOptionControls::*>(row.control)).SetItemIndex(static_cast<int>(i));
}

void SaveTextChoice(TRegistry& registry, const OptionRow& row, const TOptionControls& from) {
    const int index = (from.*std::get<TRadioGroup TOptionControls::*>(row.control)).ItemIndex();
    const bool named = index >= 0 && static_cast<std::size_t>(index) < row.itemTexts.size();
    registry.WriteString(row.stored.name,
                         row.itemTexts[static_cast<std::size_t>(named ? index : row.defaultNumber)]);
}

} // namespace

void LoadOption(TRegistry& registry, const OptionRow& row, TOptionControls& into) {
    if (row.range)
        return LoadInRange(registry, row, into);
    if (!row.itemTexts.empty())
        return LoadTextChoice(registry, row, into);
    const std::string name = row.stored.name;
    std::visit(Overloaded{
                   [&](TCheckBox TOptionControls::*box) { (into.*box).SetChecked(registry.ReadBool(name)); },
                   [&](TRadioGroup TOptionControls::*group) {
                       (into.*group).SetItemIndex(registry.ReadInteger(name));
                   },
                   [&](TEdit TOptionControls::*edit) { (into.*edit).SetText(registry.ReadString(name)); },
                   [&](THotKey TOptionControls::*field) {
                       (into.*field).SetHotKey(StoredShortCut(registry.ReadInteger(name), name));
                   },
                   [&](TPointList TOptionControls::*list) {
                       auto points = ReadPoints(registry.ReadString(name));
                       if (!points)
                           throw InvalidDataType(name);
                       (into.*list).SetPoints(std::move(*points));
                   },
               },
               row.control);
}

void SaveOption(TRegistry& registry, const OptionRow& row, const TOptionControls& from) {
    if (row.range)
        return SaveInRange(registry, row, from);
    if (!row.itemTexts.empty())
        return SaveTextChoice(registry, row, from);
    const std::string name = row.stored.name;
    std::visit(
        Overloaded{
            [&](TCheckBox TOptionControls::*box) { registry.WriteBool(name, (from.*box).Checked()); },
            [&](TRadioGroup TOptionControls::*group) {
                registry.WriteInteger(name, (from.*group).ItemIndex());
            },
            [&](TEdit TOptionControls::*edit) { registry.WriteString(name, (from.*edit).Text()); },
            [&](THotKey TOptionControls::*field) { registry.WriteInteger(name, (from.*field).HotKey()); },
            [&](TPointList TOptionControls::*list) {
                registry.WriteString(name, PointsText((from.*list).Points()));
            },
        },
        row.control);
}

bool HoldsDefault(const OptionRow& row, const TOptionControls& of) {
    return std::visit(
        Overloaded{
            [&](TCheckBox TOptionControls::*box) { return (of.*box).Checked() == (row.defaultNumber != 0); },
            [&](TRadioGroup TOptionControls::*group) { return (of.*group).ItemIndex() == row.defaultNumber; },
            [&](TEdit TOptionControls::*edit) { return (of.*edit).Text() == row.defaultText; },
            [&](THotKey TOptionControls::*field) { return (of.*field).HotKey() == row.defaultNumber; },
            [&](TPointList TOptionControls::*list) { return (of.*list).Points().empty(); },
        },
        row.control);
}

void ApplyDefault(const OptionRow& row, TOptionControls& to) {
    std::visit(Overloaded{
                   [&](TCheckBox TOptionControls::*box) { (to.*box).SetChecked(row.defaultNumber != 0); },
                   [&](TRadioGroup TOptionControls::*group) { (to.*group).SetItemIndex(row.defaultNumber); },
                   [&](TEdit TOptionControls::*edit) { (to.*edit).SetText(row.defaultText); },
                   [&](THotKey TOptionControls::*field) {
                       (to.*field).SetHotKey(static_cast<TShortCut>(row.defaultNumber));
                   },
                   [&](TPointList TOptionControls::*list) { (to.*list).SetPoints({}); },
               },
               row.control);
}

void CopyOption(const OptionRow& row, const TOptionControls& from, TOptionControls& to) {
    std::visit(
        Overloaded{
            [&](TCheckBox TOptionControls::*box) { (to.*box).SetChecked((from.*box).Checked()); },
            [&](TRadioGroup TOptionControls::*group) { (to.*group).SetItemIndex((from.*group).ItemIndex()); },
            [&](TEdit TOptionControls::*edit) { (to.*edit).SetText((from.*edit).Text()); },
            [&](THotKey TOptionControls::*field) { (to.*field).SetHotKey((from.*field).HotKey()); },
            [&](TPointList TOptionControls::*list) { (to.*list).SetPoints((from.*list).Points()); },
        },
        row.control);
}

TEdit& NumberField(const OptionRow& row, TOptionControls& of) {
    return of.*std::get<TEdit TOptionControls::*>(row.control);
}
