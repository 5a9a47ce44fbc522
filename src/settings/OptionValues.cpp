#include "settings/OptionValues.h"

#include "settings/Registry.h"
#include "settings/SlotNames.h"

namespace {
template <class... F> struct Overloaded : F... { using F::operator()...; };
} // namespace

std::string OptionsKeyPath(bool secondInstance) {
    return std::string("\\Software\\") + OptionsKeyName(secondInstance);
}

void LoadOptionValue(TRegistry& registry, const OptionValue& value, TOptionControls& into) {
    const std::string name = value.name;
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
               value.control);
}

void SaveOptionValue(TRegistry& registry, const OptionValue& value, const TOptionControls& from) {
    const std::string name = value.name;
    std::visit(
        Overloaded{
            [&](TCheckBox TOptionControls::*box) { registry.WriteBool(name, (from.*box).Checked()); },
            [&](TRadioGroup TOptionControls::*group) {
                registry.WriteInteger(name, (from.*group).ItemIndex());
            },
            [&](TEdit TOptionControls::*edit) { registry.WriteString(name, (from.*edit).Text()); },
            [&](THotKey TOptionControls::*field) { registry.WriteInteger(name, (from.*field).HotKey()); },
        },
        value.control);
}
