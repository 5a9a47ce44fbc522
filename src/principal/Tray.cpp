// The main window's notification-area icon: hiding into it, the run icons and its menu.
#include "principal/Principal.h"
#include "settings/ProfileName.h"
#include "settings/ProfileStore.h"
#include "settings/Texts.h"

#include <cstring>
#include <string>
#include <vector>

namespace {
constexpr char TrayTip[] = "Tapwick by *VOSK*";
static_assert(sizeof(TrayTip) <= sizeof(TNotifyIconData::szTip));

enum TrayMenuItem { Restaurar = 0, Fechar = 1, TrayMenuItems };

// "Perfis", with the copy's active profile checked; none without profiles.
PopupSubmenu ProfilesSubmenu(const std::vector<ProfileEntry>& profiles,
                             const std::optional<std::string>& active) {
    PopupSubmenu submenu;
    if (profiles.empty())
        return submenu;
    submenu.caption = Tr(Txt::TrayProfiles);
    for (const ProfileEntry& profile : profiles) {
        if (active && SameProfileName(profile.name, *active))
            submenu.checked = static_cast<int>(submenu.items.size());
        submenu.items.push_back(profile.name);
    }
    return submenu;
}
} // namespace

void TfrmPrincipal::MinimizeToTray() {
    IShell& shell = platform_.shell;
    Window().SetVisible(false);
    Window().SetIcon(shell.LoadIcon(IconResource::Idle));

    FTrayData.cbSize = 88;
    FTrayData.hWnd = Window().Handle();
    FTrayData.uID = 0;
    FTrayData.uCallbackMessage = Msg::TrayIcon;
    FTrayData.uFlags = NotifyFlag::Message | NotifyFlag::Icon | NotifyFlag::Tip;
    FTrayData.hIcon = shell.ApplicationIcon();
    std::memset(FTrayData.szTip, 0, sizeof FTrayData.szTip);
    std::memcpy(FTrayData.szTip, TrayTip, sizeof TrayTip);

    FTrayIconWanted = true;
    shell.NotifyIcon(NotifyOp::Add, FTrayData);
}

bool TfrmPrincipal::Shown() {
    return Window().Visible();
}

// The window comes back from the notification area (at the end of a run, with "show when it stops").
void TfrmPrincipal::ShowFromTray() {
    RemoveTrayIcon();
    Window().SetVisible(true);
}

void TfrmPrincipal::RemoveTrayIcon() {
    FTrayIconWanted = false;
    FTrayData.uFlags = 0;
    platform_.shell.NotifyIcon(NotifyOp::Delete, FTrayData);
}

// The application icon (taskbar button) changes in every case; the notification area only while the icon
// is there.
void TfrmPrincipal::SetTrayIconMode(RunKind kind) {
    IShell& shell = platform_.shell;
    const IconResource icon = kind == RunKind::Left     ? IconResource::LeftRun
                              : kind == RunKind::Right  ? IconResource::RightRun
                              : kind == RunKind::Middle ? IconResource::MiddleRun
                              : kind == RunKind::Key    ? IconResource::KeyRun
                                                        : IconResource::Idle;
    shell.SetApplicationIcon(shell.LoadIcon(icon));
    FTrayData.hIcon = shell.ApplicationIcon();
    shell.NotifyIcon(NotifyOp::Modify, FTrayData);
}

// A restarted shell comes back with an empty notification area: a hidden window would be unreachable
// unless its icon goes back in.
void TfrmPrincipal::TaskbarCreated() {
    if (FTrayIconWanted)
        platform_.shell.NotifyIcon(NotifyOp::Add, FTrayData);
}

void TfrmPrincipal::WMTrayIcon(std::uint32_t mouseMessage) {
    switch (mouseMessage) {
    case Msg::RButtonDown: {
        TPoint at;
        platform_.desktop.GetCursorPos(at); // unreadable: the menu opens at (0, 0)
        const std::vector<ProfileEntry> profiles = ListProfiles(platform_.registry);
        const int chosen = platform_.shell.PopupMenu(
            Window().Handle(), at, {Tr(Txt::TrayRestore), Tr(Txt::TrayClose)},
            ProfilesSubmenu(profiles, ActiveProfile(platform_.registry, FSecondInstance)));
        if (chosen == Restaurar)
            Restaurar1Click();
        else if (chosen == Fechar)
            Fechar1Click();
        else if (chosen >= TrayMenuItems && chosen - TrayMenuItems < static_cast<int>(profiles.size()))
            ApplyProfile(profiles[static_cast<std::size_t>(chosen - TrayMenuItems)]);
        break;
    }
    case Msg::LButtonDblClk: // as "Restaurar": the window comes to the front with the focus
        Restaurar1Click();
        break;
    default:
        break;
    }
}

void TfrmPrincipal::Restaurar1Click() {
    Window().SetVisible(true);
    Window().SetFocus();
    RemoveTrayIcon();
}

void TfrmPrincipal::Fechar1Click() {
    Window().Close();
}
