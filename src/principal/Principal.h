#pragma once
// The main window: the program's one permanent window. It owns the option controls (the running
// settings), the click run, the instance slot, the hotkey registrations and the notification-area icon.
#include "platform/Form.h"
#include "platform/Platform.h"
#include "principal/engine/ClickRun.h"
#include "principal/engine/RunHost.h"
#include "settings/OptionControls.h"

#include <cstdint>
#include <string>
#include <vector>

struct ProfileEntry;

class TfrmPrincipal : public TForm, public TOptionControls, private RunHost {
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

    // Event handlers.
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
    ClickRun& Run() { return run_; }

private:
    // The captions of the labels and the status line, in the current language.
    void ShowTexts();

    // Starts a run of that kind, or with None stops it.
    void SetClickMode(RunKind kind) { run_.SetClickMode(kind); }

    // Tray icon.
    void RemoveTrayIcon();

    // What the run asks of the window.
    bool Shown() override;
    void ShowStatus(RunKind kind) override;
    void MinimizeToTray() override;
    void ShowFromTray() override;
    void SetTrayIconMode(RunKind kind) override;
    void TellMessage(const std::string& text) override;
    void TellError(const std::string& text) override;

    // Hotkeys and start-up.
    void SetupHotKeys(bool doRegister, bool shift);
    void ApplyProfileNumbered(int number);
    bool LoadOptions();

    TPlatform& platform_;

    bool FSecondInstance = false;
    WindowHandle FHotKeyWnd = WindowHandle::None;
    // The identifiers the profiles' hotkeys were registered under, to be given back.
    std::vector<int> FProfileHotKeyIds;
    TNotifyIconData FTrayData;
    // The icon should be in the notification area; the shell can lose it (a restart) while this holds.
    bool FTrayIconWanted = false;
    ClickRun run_;
};
