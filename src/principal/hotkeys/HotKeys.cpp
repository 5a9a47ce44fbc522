// The main window's global hotkeys: their registration and the hotkey message.
#include "principal/Principal.h"
#include "principal/hotkeys/ShortCut.h"
#include "settings/HotKeyOptions.h"
#include "settings/SecondSlotShift.h"
#include "settings/Texts.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {
// With "Atalhos valem mesmo com Ctrl, Shift ou Alt pressionadas", a hotkey without a modifier is also
// registered with each of these, each under an identifier of its own: the hotkey's in the low byte, the
// place of the modifiers in this list (from 1) above it.
constexpr std::uint32_t kHeldModifiers[] = {
    ModFlag::Alt,
    ModFlag::Control,
    ModFlag::Shift,
    ModFlag::Alt | ModFlag::Control,
    ModFlag::Alt | ModFlag::Shift,
    ModFlag::Control | ModFlag::Shift,
    ModFlag::Alt | ModFlag::Control | ModFlag::Shift,
};
int HeldModifiersId(int id, std::size_t place) {
    return id | static_cast<int>((place + 1) << 8);
}
int HotKeyIdOf(std::uint32_t messageId) {
    return static_cast<int>(messageId & 0xFF);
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
        // The option stays as it was registered with until the registrations are gone: the settings
        // dialog changes it only once they are.
        const bool whileHeld = ckbAtalhosComModificadores.Checked();
        if (!doRegister) {
            hotkeys.Unregister(FHotKeyWnd, option.id);
            for (std::size_t place = 0; whileHeld && place < std::size(kHeldModifiers); ++place)
                hotkeys.Unregister(FHotKeyWnd, HeldModifiersId(option.id, place));
            continue;
        }
        const TShortCut value = (this->*option.field).HotKey();
        if (value == 0)
            continue;
        const std::uint32_t key = RegisteredKeyCode(value);
        if (!hotkeys.Register(FHotKeyWnd, option.id, flags[i], key))
            Platform().dialogs.ShowMessage(Tr(Txt::HotKeyRefused, HotKeyName(value)));
        // A chord that another program or the other copy holds is simply not there.
        for (std::size_t place = 0; whileHeld && flags[i] == 0 && place < std::size(kHeldModifiers); ++place)
            (void)hotkeys.Register(FHotKeyWnd, HeldModifiersId(option.id, place), kHeldModifiers[place], key);
    }
}

void TfrmPrincipal::WMHotKey(std::uint32_t id) {
    // A held key fires once, at its press: its repetitions would restart the run again and again.
    if (Platform().hotkeys.Repeated(FHotKeyWnd, static_cast<int>(id)))
        return;
    const auto option = std::ranges::find(kHotKeyOptions, HotKeyIdOf(id), &HotKeyOption::id);
    if (option == std::end(kHotKeyOptions))
        return;
    const TShortCut hotkey = (this->*option->field).HotKey();
    // A key run's own press of the key is no user's hotkey.
    if (Platform().desktop.OwnKeyPress(static_cast<std::uint8_t>(RegisteredKeyCode(hotkey))))
        return;
    switch (option->action) {
    case HotKeyAction::StartLeft:
        return run_.Start(RunKind::Left, hotkey);
    case HotKeyAction::StartRight:
        return run_.Start(RunKind::Right, hotkey);
    case HotKeyAction::Stop:
        return run_.Stop();
    case HotKeyAction::StartMiddle:
        return run_.Start(RunKind::Middle, hotkey);
    case HotKeyAction::StartKey:
        return run_.Start(RunKind::Key, hotkey);
    }
}
