// The main window's global hotkeys: their registration and the hotkey message.
#include "principal/Principal.h"
#include "principal/hotkeys/ShortCut.h"
#include "settings/Texts.h"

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
constexpr int HotKeyCount = 5;
} // namespace

void TfrmPrincipal::SetupHotKeys(bool doRegister, bool shift) {
    // Identifiers 1 to 5, in this order.
    THotKey* const fields[HotKeyCount] = {&hokLeft, &hokRight, &hokCancel, &hokMiddle, &hokKey};
    std::uint32_t flags[HotKeyCount];
    for (int i = 0; i < HotKeyCount; ++i)
        flags[i] = ModifiersToModFlags(fields[i]->Modifiers());

    if (shift && FSecondInstance) {
        for (int i = 0; i < HotKeyCount; ++i) {
            // An empty field stays empty: given a modifier it would read as a bare modifier and be
            // registered, refused and reported.
            if (fields[i]->HotKey() == 0)
                continue;
            flags[i] = SecondSlotModFlags(flags[i]);
            // A combination has no single member: the field then shows the bare key while the
            // registration below keeps the combination.
            fields[i]->SetModifiers(ModFlagsToModifiers(flags[i]));
        }
    }

    TShortCut values[HotKeyCount];
    for (int i = 0; i < HotKeyCount; ++i)
        values[i] = fields[i]->HotKey();

    if (FHotKeyWnd == WindowHandle::None)
        FHotKeyWnd = Window().Handle();

    IHotKeySystem& hotkeys = Platform().hotkeys;
    if (!doRegister) {
        for (int id = 1; id <= HotKeyCount; ++id)
            hotkeys.Unregister(FHotKeyWnd, id);
        return;
    }
    for (int i = 0; i < HotKeyCount; ++i) {
        if (values[i] == 0)
            continue;
        if (!hotkeys.Register(FHotKeyWnd, i + 1, flags[i], RegisteredKeyCode(values[i])))
            Platform().dialogs.ShowMessage(Tr(Txt::HotKeyRefused, HotKeyName(values[i])));
    }
}

void TfrmPrincipal::WMHotKey(std::uint32_t id) {
    // A held key fires once, at its press: its repetitions would restart the run again and again.
    if (Platform().hotkeys.Repeated(FHotKeyWnd, static_cast<int>(id)))
        return;
    // clang-format off
    switch (id) {
    case 1: run_.Start(RunKind::Left, hokLeft.HotKey()); break;
    case 2: run_.Start(RunKind::Right, hokRight.HotKey()); break;
    case 3: run_.Stop(); break;
    case 4: run_.Start(RunKind::Middle, hokMiddle.HotKey()); break;
    case 5: run_.Start(RunKind::Key, hokKey.HotKey()); break;
    default: break;
    }
    // clang-format on
}
