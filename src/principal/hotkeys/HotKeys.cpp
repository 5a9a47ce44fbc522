// The main window's global hotkeys: their registration and the hotkey message.
#include "principal/Principal.h"
#include "principal/hotkeys/ShortCut.h"
#include "settings/HotKeyOptions.h"
#include "settings/ProfileKeys.h"
#include "settings/SecondSlotShift.h"
#include "settings/Texts.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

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

struct Registration {
    int id;
    std::uint32_t flags;
    TShortCut value;
};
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
    // The option stays as it was registered with until the registrations are gone: the settings dialog
    // changes it only once they are.
    const bool whileHeld = ckbAtalhosComModificadores.Checked();
    if (!doRegister) {
        std::vector<int> ids = FProfileHotKeyIds;
        for (const HotKeyOption& option : kHotKeyOptions)
            ids.push_back(option.id);
        for (const int id : ids) {
            hotkeys.Unregister(FHotKeyWnd, id);
            for (std::size_t place = 0; whileHeld && place < std::size(kHeldModifiers); ++place)
                hotkeys.Unregister(FHotKeyWnd, HeldModifiersId(id, place));
        }
        return;
    }
    FProfileHotKeyIds.clear();
    std::vector<Registration> wanted;
    for (std::size_t i = 0; i < std::size(kHotKeyOptions); ++i)
        if (const TShortCut value = (this->*kHotKeyOptions[i].field).HotKey())
            wanted.push_back({kHotKeyOptions[i].id, flags[i], value});
    // A profile's hotkey applies it. The system refuses a key this copy holds already, the run hotkeys'
    // included, and that is told as any refusal is.
    for (const ProfileHotKeyEntry& profile : ProfileHotKeys(platform_.registry, FSecondInstance)) {
        THotKey field;
        field.SetHotKey(profile.key);
        wanted.push_back(
            {kFirstProfileHotKeyId + profile.number, ModifiersToModFlags(field.Modifiers()), profile.key});
        FProfileHotKeyIds.push_back(kFirstProfileHotKeyId + profile.number);
    }
    for (const Registration& hotkey : wanted)
        if (!hotkeys.Register(FHotKeyWnd, hotkey.id, hotkey.flags, RegisteredKeyCode(hotkey.value)))
            Platform().dialogs.ShowMessage(Tr(Txt::HotKeyRefused, HotKeyName(hotkey.value)));
    // After every hotkey of its own, so that none of them loses its key to a chord. A chord that another
    // program or the other copy holds is simply not there.
    for (const Registration& hotkey : wanted)
        for (std::size_t place = 0; whileHeld && hotkey.flags == 0 && place < std::size(kHeldModifiers);
             ++place)
            (void)hotkeys.Register(FHotKeyWnd, HeldModifiersId(hotkey.id, place), kHeldModifiers[place],
                                   RegisteredKeyCode(hotkey.value));
}

void TfrmPrincipal::WMHotKey(std::uint32_t id) {
    // A held key fires once, at its press: its repetitions would restart the run again and again.
    if (Platform().hotkeys.Repeated(FHotKeyWnd, static_cast<int>(id)))
        return;
    const int hotkeyId = HotKeyIdOf(id);
    const int profile = hotkeyId > kFirstProfileHotKeyId ? hotkeyId - kFirstProfileHotKeyId : 0;
    const auto option = std::ranges::find(kHotKeyOptions, hotkeyId, &HotKeyOption::id);
    if (!profile && option == std::end(kHotKeyOptions))
        return;
    const TShortCut hotkey = profile ? ProfileHotKey(platform_.registry, FSecondInstance, profile)
                                     : (this->*option->field).HotKey();
    // A key run's own press of the key is no user's hotkey.
    if (Platform().desktop.OwnKeyPress(static_cast<std::uint8_t>(RegisteredKeyCode(hotkey))))
        return;
    if (profile)
        return ApplyProfileNumbered(profile);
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
