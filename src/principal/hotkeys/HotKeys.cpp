// The main window's global hotkeys: their registration and the hotkey message.
#include "principal/Principal.h"
#include "principal/hotkeys/ShortCut.h"
#include "settings/HotKeyOptions.h"
#include "settings/Texts.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <iterator>

namespace {
// A second copy that borrowed the first copy's options moves each hotkey onto other modifiers, so that
// both copies can hold their keys at once. Combinations and the Windows key stay as they are.
std::uint32_t SecondSlotModFlags(std::uint32_t flags) {
    switch (flags) {
    case 0:
    case ModFlag::Alt:
    case ModFlag::Control:
        return ModFlag::Shift;
    case ModFlag::Shift:
        return ModFlag::Control;
    default:
        return flags;
    }
}
} // namespace

void TfrmPrincipal::SetupHotKeys(bool doRegister, bool shift) {
    std::uint32_t flags[std::size(kHotKeyOptions)];
    for (std::size_t i = 0; i < std::size(kHotKeyOptions); ++i) {
        THotKey& field = this->*kHotKeyOptions[i].field;
        flags[i] = ModifiersToModFlags(field.Modifiers());
        // An empty field stays empty: given a modifier it would read as a bare modifier and be
        // registered, refused and reported.
        if (shift && FSecondInstance && field.HotKey() != 0) {
            flags[i] = SecondSlotModFlags(flags[i]);
            // A combination has no single member: the field then shows the bare key while the
            // registration below keeps the combination.
            field.SetModifiers(ModFlagsToModifiers(flags[i]));
        }
    }

    if (FHotKeyWnd == WindowHandle::None)
        FHotKeyWnd = Window().Handle();

    IHotKeySystem& hotkeys = Platform().hotkeys;
    for (std::size_t i = 0; i < std::size(kHotKeyOptions); ++i) {
        const HotKeyOption& option = kHotKeyOptions[i];
        if (!doRegister) {
            hotkeys.Unregister(FHotKeyWnd, option.id);
            continue;
        }
        const TShortCut value = (this->*option.field).HotKey();
        if (value == 0)
            continue;
        if (!hotkeys.Register(FHotKeyWnd, option.id, flags[i], RegisteredKeyCode(value)))
            Platform().dialogs.ShowMessage(Tr(Txt::HotKeyRefused, HotKeyName(value)));
    }
}

// A start that fails (a delay field that is not a number) is reported here rather than by the default
// error box, so that the hotkey pressed again while the box is up opens no second one.
void TfrmPrincipal::WMHotKey(std::uint32_t id) {
    // A held key fires once, at its press: its repetitions would restart the run again and again.
    if (Platform().hotkeys.Repeated(FHotKeyWnd, static_cast<int>(id)))
        return;
    const auto option = std::ranges::find(kHotKeyOptions, static_cast<int>(id), &HotKeyOption::id);
    if (option == std::end(kHotKeyOptions))
        return;
    try {
        SetClickMode(option->clickMode);
        const bool starts = *option->clickMode != '\0';
        if (starts && FActiveButton != ClickButton::None && ckbSoEnquantoPressionada.Checked())
            LastWhileKeyHeld((this->*option->field).HotKey());
    } catch (const std::exception& error) {
        FRunBox.Open([&] { platform_.dialogs.ShowError(error.what()); });
    }
}
