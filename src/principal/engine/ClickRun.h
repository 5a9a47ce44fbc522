#pragma once
// The click run: started by a hotkey, it delivers an event at every tick of its timer (a click, or a
// press held down) to the window under its point, until it is stopped or ends by itself. It reads the
// running options, reaches the system through the desktop, and asks the window that holds it only for
// what RunHost offers.
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "principal/engine/FieldNumber.h"
#include "principal/engine/KeyChord.h"
#include "principal/engine/KeyDeliveries.h"
#include "principal/engine/ListPoints.h"
#include "principal/engine/PointSequence.h"
#include "principal/engine/RunHost.h"
#include "principal/engine/RunKind.h"
#include "principal/engine/SingleBox.h"
#include "principal/engine/UserMoves.h"
#include "settings/OptionControls.h"

#include <cstdint>
#include <optional>
#include <string>

struct ButtonEvent;
struct MouseButton;

class ClickRun {
public:
    ClickRun(TOptionControls& options, IDesktop& desktop, IRandomSource& random, ITimerScheduler& timers,
             RunHost& host);
    ClickRun(const ClickRun&) = delete;
    ClickRun& operator=(const ClickRun&) = delete;

    // --- The front door. ---
    // Starts a run of that kind in place of the one under way. `hotkey` is the shortcut that started it:
    // with "only while the hotkey is held" checked, the run lasts while its key is down. An error (an
    // option field that is not a number) is told in the run's one box, never over another of its boxes.
    void Start(RunKind kind, TShortCut hotkey);
    // Stops the run under way, releasing what it holds; an error is told as Start tells it.
    void Stop();
    // A running option changed: the run takes again what it keeps of them. A variation that is not a
    // number is told as Start tells an error, and the run goes on with the one it had.
    void OptionChanged();
    [[nodiscard]] bool Running() const { return FActiveButton != RunKind::None; }
    [[nodiscard]] RunKind Kind() const { return FActiveButton; }

    // Starts a run of that kind, or with None stops it; errors go to the caller.
    void SetClickMode(RunKind kind);

    // The run's events; Timer2 releases a held button before it is pressed again.
    TTimer Timer1;
    TTimer Timer2;
    // Looks at the key of a run that lasts while its hotkey is held.
    TTimer HeldKeyTimer;
    // Repeats the key a key run holds down.
    TTimer KeyRepeatTimer;
    // Ends a run once its seconds have passed.
    TTimer StopTimer;
    // Looks at the user's pointer moves of a run that ends when they move it.
    TTimer MoveWatchTimer;
    // Tries again a release the system refused, until it goes through, run or no run.
    TTimer OwedReleaseTimer;

private:
    // Why an event ends the run (the run control ends it; delivery only reports it).
    enum class RunEnd { None, Done, ListEmptied, BackgroundRefused, KeyReleased, WindowClosed };
    // What delivering an event came to. Withheld: nothing went and nothing counts (the input is not this
    // program's at the moment), and the run waits.
    enum class Delivered { Sent, Refused, Withheld, LastOfRun };
    // What became of one press or release: InputAway, refused while another desktop takes the input.
    enum class Sent { Done, Shielded, InputAway };
    // Whether the event under way may go to its target: Withheld, not now (the run's window is minimized
    // or covered, or the point capture is up); WindowGone, the window the run clicks in is no more.
    enum class Aim { Ready, Withheld, WindowGone };

    // --- Run control (RunControl.cpp). ---
    void RadioGroup1Click();
    void VaryClickTimer(std::int64_t periodMs);
    // Reads the variations of the interval and of the position; raises for a field that is not a number.
    void TakeVariations();
    void Timer1Timer();
    void Timer2Timer();
    [[nodiscard]] RunEnd TakeEvent();
    // The one place a run ends by itself: stopped, then told why when there is something to tell.
    void EndRun(RunEnd why);
    void WithholdClick();
    // Shows a message of the run, unless one of its boxes is open already; false then.
    bool ShowRunMessage(const std::string& text);

    // --- The target of the event under way (Target.cpp). ---
    [[nodiscard]] Aim ResolveTarget();
    void TakeTarget(WindowHandle window);
    // Whether a window is still the one taken earlier: there, in the same process and top-level window
    // (a handle freed by a closed window may name another program's).
    [[nodiscard]] bool StillSame(WindowHandle window, std::uint32_t process, WindowHandle root);
    // The point capture would take what the event under way delivers.
    [[nodiscard]] bool AimsAtPointCapture();
    // Button messages carry the target's own client coordinates.
    [[nodiscard]] TPoint MessagePoint();

    // --- What an event delivers (Delivery.cpp): the seam a new kind of run slots into. A clicking run's
    // event is DoClick, a holding run's PressButton, and ReleaseButton lets go of whatever a run holds;
    // every press and release among them goes by SendButton, as system input or as a message. ---
    [[nodiscard]] Delivered DoClick();
    [[nodiscard]] Delivered PressButton();
    void ReleaseButton();
    Sent SendButton(const ButtonEvent& event);
    [[nodiscard]] Sent DeliverClicks(const MouseButton& button, int clicks);
    // A release the system refused is owed: tried again at the next event, at a stop and every little
    // while meanwhile, run or no run, until it goes through.
    void OweRelease(RunKind kind);
    void PayOwedReleases();
    [[nodiscard]] bool OwesRelease() const { return FOwedReleases != 0; }
    [[nodiscard]] bool PutPointerBack();
    void ReadClickPoint();
    void FollowPointer();
    bool& HeldFlag(RunKind kind);

    // --- What a key run's event delivers (KeyRun.cpp): the same seam for a key. A key run's event is
    // DoKey, a holding key run's PressKey, and ReleaseKey lets go of a held key. ---
    [[nodiscard]] Delivered DoKey();
    [[nodiscard]] Delivered PressKey();
    void ReleaseKey();
    void KeyRepeatTimerTimer();
    // Where a key run's event goes: system input, or in background mode messages to the locked window.
    Aim TakeKeyTarget();
    [[nodiscard]] KeyChord ChordToPress();
    // False when the first stroke was refused: the target is shielded from this program.
    bool SendKeyStrokes(const std::vector<KeyStroke>& strokes);

    // --- Runs that end by themselves (RunEnds.cpp). ---
    // Reads the two options before the run is shown as running: a field that is not a number starts none.
    void ReadRunEnds();
    void WatchRunEnds();
    void StopTimerTimer();
    void MoveWatchTimerTimer();
    // The user's own moves since the last look have taken the pointer farther than the option allows.
    [[nodiscard]] bool UserMovedAway();

    // --- The held hotkey (HeldKey.cpp). ---
    void LastWhileKeyHeld(TShortCut hotkey);
    [[nodiscard]] bool HeldKeyReleased();
    // Whether the keys and the pointer are this program's to read: not while another desktop (a UAC
    // prompt, the lock screen) takes the input, when every key reads as up.
    [[nodiscard]] bool InputReadable();
    void HeldKeyTimerTimer();

    // --- Runs through the list of points (ListRun.cpp). ---
    // The list decides where the events click: checked, in every mode but hold mode.
    [[nodiscard]] bool ClicksList() const;
    // The list decides and holds no point.
    [[nodiscard]] bool ListMissing() const;
    [[nodiscard]] Aim ResolveListTarget();
    // Where the event under way clicks on the screen: its list point, or the click point.
    [[nodiscard]] TPoint AimPoint() const;
    void ForgetListWindow();

    TOptionControls& options_;
    IDesktop& desktop_;
    IRandomSource& random_;
    RunHost& host_;
    // The interval mode the base period was last set for.
    int FIntervalMode;

    bool FRealInput = false;
    RunKind FActiveButton = RunKind::None;
    bool FLeftHeld = false;
    bool FRightHeld = false;
    bool FMiddleHeld = false;
    unsigned FOwedReleases = 0; // a bit for each RunKind
    std::int64_t FIntervalMs = 0;
    // The variations the run's events take, in ms either way and in pixels at 100 %.
    FieldNumber FIntervalVariation;
    FieldNumber FPositionVariation;
    TPoint FClickPoint;
    std::int32_t FClickCount = 0;
    WindowHandle FTargetWnd = WindowHandle::None;
    WindowHandle FLockedWnd = WindowHandle::None;
    // FLockedWnd's process and top-level window when it was taken.
    std::uint32_t FLockedProcess = 0;
    WindowHandle FLockedRoot = WindowHandle::None;
    // FClickPoint in FLockedWnd's client coordinates, taken when that window is first clicked in
    // background mode; nothing outside it, where no click uses it.
    std::optional<TPoint> FLockedPoint;
    // The target belongs to a program the system shields from this one (a higher integrity level).
    bool FTargetProtected = false;
    // The user has been told so in this run.
    bool FProtectedTold = false;
    // The pointer could not be read at the last try (the secure desktop is up): FClickPoint is an old one.
    bool FPointerLost = false;
    SingleBox FRunBox;
    // Where the clicks of the event under way land, off the click point, in physical pixels.
    TPoint FEventOffset;
    // The virtual key whose release ends the run; 0 while the run does not depend on a key.
    std::uint32_t FHeldKey = 0;
    // Where a run through the list stands in it.
    PointSequence FSequence;
    // The top-level window a run through the list clicks in: the one under the click point at its first
    // event. Kept through a new start in background mode, as the locked window is.
    WindowHandle FListWnd = WindowHandle::None;
    std::uint32_t FListProcess = 0; // FListWnd's, when it was found
    // A background run's list, locked in FListWnd at its first event.
    std::optional<LockedList> FListLock;
    // The list point the event under way clicks; none outside a run through the list.
    std::optional<ListTarget> FListTarget;

    // The key a holding key run holds down, and the window its messages go to in background mode.
    std::optional<KeyChord> FHeldChord;
    WindowHandle FKeyWnd = WindowHandle::None;
    KeyMessageWriter FKeyMessages;
    // The run's two ends by themselves, as read at its start; 0: none.
    std::int32_t FStopAfterSecs = 0;
    std::int32_t FStopOnMovePx = 0;
    UserMoves FUserMoves;
};
