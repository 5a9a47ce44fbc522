// What a key run's events deliver: the chosen key with exactly its modifiers, as system input by its scan
// code, or in background mode as key messages to the control that has the focus in the locked window.
#include "principal/engine/ClickLimit.h"
#include "principal/engine/ClickRun.h"
#include "principal/engine/KeyRepeat.h"
#include "settings/PressKey.h"

namespace {
// As long as a click's press: a program that looks at the key's state between its frames sees it down.
constexpr std::uint32_t kKeyDownMs = 15;
} // namespace

ClickRun::Aim ClickRun::TakeKeyTarget() {
    FListTarget.reset();
    if (!options_.ckbBackgroundWindow.Checked()) {
        // System input goes where the keyboard's goes, to the window with the focus.
        FRealInput = true;
        FTargetProtected = false;
        FKeyWnd = WindowHandle::None;
        return Aim::Ready;
    }
    const Aim aim = ResolveTarget();
    if (aim != Aim::Ready)
        return aim;
    // A key lands on no point: the locked window takes its messages whatever its style.
    FRealInput = false;
    FKeyWnd = desktop_.FocusOf(FTargetWnd);
    return Aim::Ready;
}

// The modifiers the user holds matter only to system input: a window's messages carry none of theirs.
KeyChord ClickRun::ChordToPress() {
    const bool byInput = FRealInput;
    return KeyChord(PressedKeyOf(PressKeyOf(options_)),
                    [this, byInput](std::uint8_t code) { return byInput && desktop_.UserHoldsKey(code); });
}

bool ClickRun::SendKeyStrokes(const std::vector<KeyStroke>& strokes) {
    const WindowHandle layoutOf = FRealInput ? WindowHandle::None : FKeyWnd;
    const LayoutScanCode layout = [&](std::uint8_t code) { return desktop_.LayoutScanCode(layoutOf, code); };
    bool first = true;
    for (const KeyStroke& stroke : strokes) {
        const KeyScan scan = ScanCodeOf(stroke.code, stroke.numpad, layout);
        if (FRealInput) {
            const KeyInput input = KeyInputOf(stroke, scan);
            desktop_.KeyEvent(input.code, input.scan, input.flags);
        } else {
            const KeyMessage message = FKeyMessages.Write(stroke, scan);
            if (!desktop_.PostKeyMessage(FKeyWnd, message.message, message.wParam, message.lParam) && first)
                return false;
        }
        first = false;
    }
    return true;
}

ClickRun::Delivered ClickRun::DoKey() {
    KeyChord chord = ChordToPress();
    if (!SendKeyStrokes(chord.Down()))
        return Delivered::Refused;
    desktop_.Pause(kKeyDownMs);
    const bool byInput = FRealInput;
    SendKeyStrokes(
        chord.Up([this, byInput](std::uint8_t code) { return byInput && desktop_.UserHoldsKey(code); }));
    return CountClick(options_.edtLimiteCliques, FClickCount) ? Delivered::LastOfRun : Delivered::Sent;
}

// Held down as a held key of the keyboard is: pressed once, repeated after the system's delay at its
// speed, released once. A refused press is pressed at the next event instead.
ClickRun::Delivered ClickRun::PressKey() {
    ReleaseKey();
    FHeldChord = ChordToPress();
    if (!SendKeyStrokes(FHeldChord->Down())) {
        FHeldChord.reset();
        return Delivered::Refused;
    }
    const KeyboardRepeat settings = desktop_.KeyboardRepeatSettings();
    KeyRepeatTimer.SetInterval(KeyRepeatRateOf(settings.delay, settings.speed).delayMs);
    KeyRepeatTimer.SetEnabled(true);
    return CountClick(options_.edtLimiteCliques, FClickCount) ? Delivered::LastOfRun : Delivered::Sent;
}

// A repetition that the system does not take (another desktop has the input) is not made up later.
void ClickRun::KeyRepeatTimerTimer() {
    if (!FHeldChord) {
        KeyRepeatTimer.SetEnabled(false);
        return;
    }
    const KeyboardRepeat settings = desktop_.KeyboardRepeatSettings();
    // From the first repetition on, the next come at the keyboard's speed.
    KeyRepeatTimer.SetInterval(KeyRepeatRateOf(settings.delay, settings.speed).periodMs);
    SendKeyStrokes(FHeldChord->Down());
}

void ClickRun::ReleaseKey() {
    KeyRepeatTimer.SetEnabled(false);
    if (!FHeldChord)
        return;
    const bool byInput = FRealInput;
    SendKeyStrokes(FHeldChord->Up(
        [this, byInput](std::uint8_t code) { return byInput && desktop_.UserHoldsKey(code); }));
    FHeldChord.reset();
}
