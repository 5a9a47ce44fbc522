#include "fakes/FakePlatform.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const IconHandle Idle = FakeShell::HandleOf(IconResource::Idle);
const IconHandle LeftRun = FakeShell::HandleOf(IconResource::LeftRun);
const IconHandle RightRun = FakeShell::HandleOf(IconResource::RightRun);

struct MainWindowTray : ::testing::Test {
    FakeMainWindow f;
    MainWindowTray() {
        f.shell.appIcon = Idle; // the application starts with the idle icon
        f.form->ckbEsconder.SetChecked(false);
        f.form->ckbExibir.SetChecked(false);
    }
    bool Send(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam = 0) {
        return f.form->WndProc(message, wParam, lParam);
    }
    void CloseBox() { Send(Msg::SysCommand, SysCmd::Close); }
    void TrayMouse(std::uint32_t mouseMessage) { Send(Msg::TrayIcon, 0, mouseMessage); }
    const FakeShell::TrayCall& LastTrayCall() { return f.shell.trayCalls.back(); }
};

TEST_F(MainWindowTray, RecordNamesTheWindowCallbackIconAndTipAndRemovalClearsItsFlags) {
    CloseBox();
    ASSERT_EQ(f.shell.trayCalls.size(), 1u);
    const auto& added = LastTrayCall();
    EXPECT_EQ(added.op, NotifyOp::Add);
    EXPECT_EQ(added.data.cbSize, 88u);
    EXPECT_EQ(added.data.hWnd, f.window.handle);
    EXPECT_EQ(added.data.uID, 0u);
    EXPECT_EQ(added.data.uFlags, 7u);
    EXPECT_EQ(added.data.uCallbackMessage, 0x401u);
    EXPECT_EQ(added.data.hIcon, Idle);
    const char tip[64] = "Tapwick by *VOSK*"; // the rest of the 64 bytes zero
    EXPECT_EQ(std::memcmp(added.data.szTip, tip, sizeof tip), 0);

    TrayMouse(Msg::LButtonDblClk);
    ASSERT_EQ(f.shell.trayCalls.size(), 2u);
    const auto& deleted = LastTrayCall();
    EXPECT_EQ(deleted.op, NotifyOp::Delete);
    EXPECT_EQ(deleted.data.uFlags, 0u);
    EXPECT_EQ(deleted.data.hWnd, f.window.handle);
    EXPECT_EQ(deleted.data.uID, 0u);
    EXPECT_FALSE(f.shell.trayIconPresent);
}

TEST(MainWindowTrayMouse, RightPressOpensTheMenuDoubleClickRestoresAndFocusesTheRestDoesNothing) {
    struct Case {
        const char* name;
        std::uint32_t mouseMessage;
        int menuChoice; // -1: the menu is dismissed
        bool menuOpens;
        bool visible;
        int focusCalls;
        bool iconStays;
        int closeCalls;
    };
    const Case cases[] = {
        {"right press, menu dismissed", Msg::RButtonDown, -1, true, false, 0, true, 0},
        {"right press, Restaurar", Msg::RButtonDown, 0, true, true, 1, false, 0},
        {"right press, Fechar", Msg::RButtonDown, 1, true, false, 0, true, 1},
        {"left double-click", Msg::LButtonDblClk, -1, false, true, 1, false, 0},
        {"left press", Msg::LButtonDown, 0, false, false, 0, true, 0},
        {"left release", Msg::LButtonUp, 0, false, false, 0, true, 0},
        {"right release", Msg::RButtonUp, 0, false, false, 0, true, 0},
        {"mouse move", Msg::MouseMove, 0, false, false, 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMainWindow w;
        w.form->WndProc(Msg::SysCommand, SysCmd::Close, 0);
        w.desktop.MovePointer({1210, 1005});
        w.shell.popupChoice = c.menuChoice;

        EXPECT_TRUE(w.form->WndProc(Msg::TrayIcon, 0, c.mouseMessage));

        if (c.menuOpens) {
            EXPECT_EQ(w.shell.popupsAt, (std::vector<TPoint>{{1210, 1005}}));
            EXPECT_EQ(w.shell.popupOwner, w.window.handle);
            EXPECT_EQ(w.shell.popupItems, (std::vector<std::string>{"Restaurar", "Fechar"}));
        } else {
            EXPECT_TRUE(w.shell.popupsAt.empty());
        }
        EXPECT_EQ(w.window.visible, c.visible);
        EXPECT_EQ(w.window.focusCalls, c.focusCalls);
        EXPECT_EQ(w.shell.trayIconPresent, c.iconStays);
        EXPECT_EQ(w.window.closeCalls, c.closeCalls);
    }
}

TEST_F(MainWindowTray, ARestartedShellGetsTheIconBackOnlyWhileItBelongsThere) {
    f.shell.Restart();
    Send(Msg::TaskbarCreated, 0);
    EXPECT_TRUE(f.shell.trayCalls.empty()) << "never in the tray";

    CloseBox();
    f.shell.Restart();
    EXPECT_TRUE(Send(Msg::TaskbarCreated, 0));
    EXPECT_TRUE(f.shell.trayIconPresent);
    EXPECT_EQ(LastTrayCall().op, NotifyOp::Add);
    EXPECT_EQ(LastTrayCall().data.uFlags, 7u);
    EXPECT_EQ(f.shell.trayIcon, Idle);

    TrayMouse(Msg::LButtonDblClk);
    const auto callsAfterRestore = f.shell.trayCalls.size();
    f.shell.Restart();
    Send(Msg::TaskbarCreated, 0);
    EXPECT_EQ(f.shell.trayCalls.size(), callsAfterRestore) << "restored: the icon is no longer wanted";
    EXPECT_FALSE(f.shell.trayIconPresent);
}

// The window's own icon becomes the idle icon at the first trip to the tray and stays so; the application
// icon (taskbar button) and the tray icon follow the runs.
TEST_F(MainWindowTray, WindowKeepsTheIdleIconWhileTheApplicationIconFollowsTheRun) {
    EXPECT_EQ(f.window.icon, IconHandle::None);
    CloseBox();
    EXPECT_EQ(f.window.icon, Idle);
    EXPECT_EQ(f.shell.trayIcon, Idle);

    Send(Msg::HotKey, 1); // a left run starts while hidden
    EXPECT_EQ(f.shell.appIcon, LeftRun);
    EXPECT_EQ(f.shell.trayIcon, LeftRun);
    EXPECT_EQ(LastTrayCall().op, NotifyOp::Modify);
    EXPECT_EQ(LastTrayCall().data.uFlags, 7u);
    EXPECT_EQ(f.window.icon, Idle);

    f.shell.Restart();
    Send(Msg::TaskbarCreated, 0);
    EXPECT_EQ(f.shell.trayIcon, LeftRun) << "put back with the run's icon";

    TrayMouse(Msg::LButtonDblClk);
    EXPECT_EQ(f.shell.appIcon, LeftRun) << "the taskbar button still shows the run";
    CloseBox();
    EXPECT_EQ(f.shell.trayIcon, LeftRun) << "added with the application icon of the moment";
    EXPECT_EQ(f.window.icon, Idle);

    Send(Msg::HotKey, 3);
    EXPECT_EQ(f.shell.appIcon, Idle);
    EXPECT_EQ(f.shell.trayIcon, Idle);
    Send(Msg::HotKey, 2);
    EXPECT_EQ(f.shell.appIcon, RightRun);
    EXPECT_EQ(f.shell.trayIcon, RightRun);
    EXPECT_EQ(f.window.icon, Idle);
}

} // namespace
