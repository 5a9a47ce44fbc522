// The main window's messages and system commands, its three buttons and its destruction.
#include "configuracoes/Configuracoes.h"
#include "configuracoes/Perfis.h"
#include "principal/Principal.h"
#include "settings/Texts.h"

bool TfrmPrincipal::WndProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    switch (message) {
    case Msg::SysCommand:
        return WMSysCommand(static_cast<std::uint32_t>(wParam));
    case Msg::TrayIcon:
        WMTrayIcon(static_cast<std::uint32_t>(lParam));
        return true;
    case Msg::HotKey:
        WMHotKey(static_cast<std::uint32_t>(wParam));
        return true;
    case Msg::TaskbarCreated:
        TaskbarCreated();
        return true;
    default:
        return false;
    }
}

// The command is compared whole: variants with low bits set (a double-click on the caption sends
// SC_MAXIMIZE + 2) go to the default handling.
bool TfrmPrincipal::WMSysCommand(std::uint32_t command) {
    switch (command) {
    case SysCmd::Maximize:
    case SysCmd::Restore:
        Window().SetVisible(true);
        return true;
    case SysCmd::Close: // the close box hides into the notification area; it never ends the program
        Window().SetVisible(false);
        MinimizeToTray();
        return true;
    default:
        return false;
    }
}

// The hotkeys are off while the dialog is open, and come back from the fields as the dialog left them.
// An error on the way leaves them off and goes to the caller's error report.
void TfrmPrincipal::bbtConfiguracoesClick() {
    SetupHotKeys(false, false);
    {
        TfrmConfiguracoes dialog(*this, platform_, FSecondInstance);
        dialog.OpenProfiles = [this](TOptionControls& shown, TForm& owner) {
            TfrmPerfis profiles(shown, platform_, FSecondInstance,
                                [this](const ProfileEntry& profile) { ApplyProfile(profile); });
            profiles.FormCreate();
            platform_.dialogs.ShowModal(profiles, owner);
        };
        dialog.FormCreate();
        platform_.dialogs.ShowModal(dialog);
    }
    SetupHotKeys(true, false);
}

void TfrmPrincipal::bbtSairClick() {
    Window().Close();
}

void TfrmPrincipal::bbtSobreClick() {
    platform_.dialogs.ShowMessage(Tr(Txt::About));
}

void TfrmPrincipal::TellMessage(const std::string& text) {
    platform_.dialogs.ShowMessage(text);
}

void TfrmPrincipal::TellError(const std::string& text) {
    platform_.dialogs.ShowError(text);
}

// Stop any run first (it releases a held button and reads the window), then give back the hotkeys and
// the tray icon.
void TfrmPrincipal::FormDestroy() {
    SetClickMode(RunKind::None);
    SetupHotKeys(false, false);
    RemoveTrayIcon();
}
