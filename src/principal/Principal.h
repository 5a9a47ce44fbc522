#pragma once
// The main window: the program's one permanent window. It owns the option controls (the running
// settings), the click run state and its two timers, the instance slot, the hotkey registrations and the
// notification-area icon.
#include "platform/Form.h"
#include "platform/Platform.h"
#include "principal/engine/ClickButton.h"
#include "principal/engine/ListPoints.h"
#include "principal/engine/PointSequence.h"
#include "principal/engine/SingleBox.h"
#include "settings/OptionControls.h"

#include <cstdint>
#include <optional>
#include <string>

struct ButtonEvent;
struct MouseButton;
struct ProfileEntry;

class TfrmPrincipal : public TForm, public TOptionControls {
public:
    explicit TfrmPrincipal(TPlatform& platform);
    ~TfrmPrincipal() override;

    FormLayout Layout() override;
    void FormCreate() override;
    void FormDestroy() override;
    bool WndProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;

    // Message handlers. WMSysCommand returns false for commands left to the default handling.
    bool WMSysCommand(std::uint32_t command);
    void WMTrayIcon(std::uint32_t mouseMessage);
    void WMHotKey(std::uint32_t id);
    // The shell came back (its "TaskbarCreated" broadcast): put the tray icon back if it was there.
    void TaskbarCreated();
    // A command line's request (principal/commands/RemoteRequest.h), checked strictly.
    std::intptr_t CopyData(std::uintptr_t tag, const std::string& bytes) override;

    // Stops a run under way, then makes the profile's options the running ones and the slot's stored ones.
    void ApplyProfile(const ProfileEntry& profile);

    // Visible controls.
    TLabel Label5, Label1, Label2, Label3;
    TLabel lblStatus;
    TButton bbtConfiguracoes, bbtSair, bbtSobre;

    TTimer Timer1;
    TTimer Timer2;
    // Watches the key of a run that lasts while its hotkey is held.
    TTimer Timer3;

    // Event handlers.
    void RadioGroup1Click();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void ckbIniciaWindowsClick();
    void rgIdiomaClick();
    void Restaurar1Click();
    void Fechar1Click();
    void bbtConfiguracoesClick();
    void bbtSairClick();
    void bbtSobreClick();

    // The instance slot: false slot 1, true slot 2.
    bool SecondInstance() const { return FSecondInstance; }
    TPlatform& Platform() { return platform_; }

private:
    // The captions of the labels and the status line, in the current language.
    void ShowTexts();

    // Click run control and delivery.
    void SetClickMode(const std::string& name);
    void VaryClickTimer(std::int64_t periodMs);
    void ResolveTarget();
    void TakeTarget(WindowHandle window);
    [[nodiscard]] TPoint MessagePoint();
    void DoClick();
    void PressButton();
    void ReleaseButton();
    bool SendButton(const ButtonEvent& event);
    void ReadClickPoint();
    [[nodiscard]] bool DeliverClicks(const MouseButton& button, int clicks);
    [[nodiscard]] bool PutPointerBack();
    void FollowPointer();
    bool& HeldFlag(ClickButton button);
    void LastWhileKeyHeld(TShortCut hotkey);
    [[nodiscard]] bool HeldKeyReleased();
    void WithholdClick();
    // Runs through the list of points.
    // The list decides where the events click: checked, in every mode but hold mode.
    [[nodiscard]] bool ClicksList() const;
    // The list decides and holds no point.
    [[nodiscard]] bool ListMissing() const;
    void ResolveListTarget();
    // Where the event under way clicks on the screen: its list point, or the click point.
    [[nodiscard]] TPoint AimPoint() const;
    void ForgetListWindow();
    // Shows a message of the run control, unless one of its boxes is open already; false then.
    bool ShowRunMessage(const std::string& text);

    // Tray icon.
    void MinimizeToTray();
    void RemoveTrayIcon();
    // The run's icon in the notification area and on the taskbar button; none shows the idle icon.
    void SetTrayIconMode(ClickButton button);

    // Hotkeys and start-up.
    void SetupHotKeys(bool doRegister, bool shift);
    // The hotkeys of the profiles, from identifier 100 up: registered, or given back.
    void SetupProfileHotKeys(bool doRegister);
    void ApplyProfileNumbered(int number);
    bool LoadOptions();

    TPlatform& platform_;

    // Click run state.
    bool FRealInput = false;
    ClickButton FActiveButton = ClickButton::None;
    bool FLeftHeld = false;
    bool FRightHeld = false;
    bool FMiddleHeld = false;
    std::int64_t FIntervalMs = 0;
    bool FSecondInstance = false;
    TPoint FClickPoint;
    std::int32_t FClickCount = 0;
    WindowHandle FHotKeyWnd = WindowHandle::None;
    WindowHandle FTargetWnd = WindowHandle::None;
    TNotifyIconData FTrayData;
    // The icon should be in the notification area; the shell can lose it (a restart) while this holds.
    bool FTrayIconWanted = false;
    WindowHandle FLockedWnd = WindowHandle::None;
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
    // A background run's list, locked in FListWnd at its first event.
    std::optional<LockedList> FListLock;
    // The list point the event under way clicks; none outside a run through the list.
    std::optional<ListTarget> FListTarget;
};
