#include "settings/OptionRows.h"

#include "settings/Registry.h"

#include <string>

namespace {
template <class... F> struct Overloaded : F... { using F::operator()...; };
} // namespace

void LoadOption(TRegistry& registry, const OptionRow& row, TOptionControls& into) {
    const std::string name = row.stored.name;
    std::visit(Overloaded{
                   [&](TCheckBox TOptionControls::*box) { (into.*box).SetChecked(registry.ReadBool(name)); },
                   [&](TRadioGroup TOptionControls::*group) {
                       (into.*group).SetItemIndex(registry.ReadInteger(name));
                   },
                   [&](TEdit TOptionControls::*edit) { (into.*edit).SetText(registry.ReadString(name)); },
                   [&](THotKey TOptionControls::*field) {
                       (into.*field).SetHotKey(static_cast<TShortCut>(registry.ReadInteger(name)));
                   },
               },
               row.control);
}

void SaveOption(TRegistry& registry, const OptionRow& row, const TOptionControls& from) {
    const std::string name = row.stored.name;
    std::visit(
        Overloaded{
            [&](TCheckBox TOptionControls::*box) { registry.WriteBool(name, (from.*box).Checked()); },
            [&](TRadioGroup TOptionControls::*group) {
                registry.WriteInteger(name, (from.*group).ItemIndex());
            },
            [&](TEdit TOptionControls::*edit) { registry.WriteString(name, (from.*edit).Text()); },
            [&](THotKey TOptionControls::*field) { registry.WriteInteger(name, (from.*field).HotKey()); },
        },
        row.control);
}

void ApplyDefault(const OptionRow& row, TOptionControls& to) {
    std::visit(Overloaded{
                   [&](TCheckBox TOptionControls::*box) { (to.*box).SetChecked(row.defaultNumber != 0); },
                   [&](TRadioGroup TOptionControls::*group) { (to.*group).SetItemIndex(row.defaultNumber); },
                   [&](TEdit TOptionControls::*edit) {
                       (to.*edit).SetText(row.defaultText);
                       (to.*edit).MaxLength = row.limits ? row.limits->maxLength : 0;
                   },
                   [&](THotKey TOptionControls::*field) {
                       (to.*field).SetHotKey(static_cast<TShortCut>(row.defaultNumber));
                   },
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
        },
        row.control);
}

TEdit& NumberField(const OptionRow& row, TOptionControls& of) {
    return of.*std::get<TEdit TOptionControls::*>(row.control);
}
