#include "configuracoes/Configuracoes.h"
#include "fakes/FakePlatform.h"
#include "platform/Errors.h"
#include "platform/FormGeometry.h"
#include "settings/Release.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

TEST(MainWindowSystemCommands, CloseHidesIntoTheTrayMaximizeAndRestoreShowTheRestPassOn) {
    enum Start { Shown, InTray };
    struct Case {
        const char* name;
        Start start;
        std::uint32_t command;
        bool handled;
        bool visible;
        bool iconPresent;
    };
    const Case cases[] = {
        {"close box", Shown, SysCmd::Close, true, false, true},
        {"maximize from the tray", InTray, SysCmd::Maximize, true, true, true},
        {"restore from the tray", InTray, SysCmd::Restore, true, true, true},
        {"minimize", Shown, SysCmd::Minimize, false, true, false},
        {"caption double-click (maximize + 2)", InTray, SysCmd::Maximize + 2, false, false, true},
        {"close + 1", Shown, SysCmd::Close + 1, false, true, false},
        {"move", Shown, 0xF010, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMainWindow w;
        if (c.start == InTray)
            w.form->WndProc(Msg::SysCommand, SysCmd::Close, 0);

        EXPECT_EQ(w.form->WndProc(Msg::SysCommand, c.command, 0), c.handled);

        EXPECT_EQ(w.window.visible, c.visible);
        EXPECT_EQ(w.shell.trayIconPresent, c.iconPresent);
        EXPECT_EQ(w.window.closeCalls, 0) << "no system command ends the program here";
    }

    FakeMainWindow w;
    EXPECT_FALSE(w.form->WndProc(0x0010, 0, 0)) << "a close request from outside takes the default way";
}

TEST(MainWindowButtons, SairClosesTheWindowAndSobreShowsTheAboutText) {
    FakeMainWindow w;
    w.form->bbtSobre.Click();
    EXPECT_EQ(w.dialogs.Messages(),
              (std::vector<std::string>{"Brookvane Tapwick\r"
                                        "Versão " TAPWICK_VERSION " (" TAPWICK_RELEASE_DATE_PT ")\r"
                                        "\r"
                                        "Distribuido por Brookvane\r"
                                        "Autor: Equipe Brookvane\r"
                                        "\r"
                                        "Contato: suporte@brookvane.example"}));
    EXPECT_EQ(w.window.closeCalls, 0);

    w.form->bbtSair.Click();
    EXPECT_EQ(w.window.closeCalls, 1);
}

TEST(MainWindowSettingsButton, HotKeysAreOffWhileTheDialogIsOpenAndComeBackFromTheFields) {
    FakeMainWindow w;
    w.Create();
    ASSERT_EQ(w.hotkeys.registered.size(), 3u);
    w.form->hokLeft.SetHotKey(0x76); // F7: the running option, not the field's initial F8

    std::size_t registeredMeanwhile = 99;
    TShortCut dialogLeft = 0;
    w.dialogs.whileModal = [&](TForm& form) {
        registeredMeanwhile = w.hotkeys.registered.size();
        dialogLeft = dynamic_cast<TfrmConfiguracoes&>(form).hokLeft.HotKey();
        w.form->hokLeft.SetHotKey(0x75); // F6, as a confirmed dialog copies it back
    };
    w.form->bbtConfiguracoes.Click();

    EXPECT_EQ(registeredMeanwhile, 0u);
    EXPECT_EQ(dialogLeft, 0x76) << "the dialog opens with the running options";
    ASSERT_EQ(w.hotkeys.registered.size(), 3u);
    const auto* left = w.hotkeys.Find(0, 0x75);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->id, 1);
}

TEST(MainWindowSettingsButton, AnErrorInTheDialogLeavesTheHotKeysOffAndIsReported) {
    FakeMainWindow w;
    w.Create();
    w.dialogs.whileModal = [](TForm&) { throw ERegistryException("Failed to set data for 'HKLeft'"); };

    Guarded(w.dialogs, [&] { w.form->bbtConfiguracoes.Click(); });

    EXPECT_EQ(w.dialogs.Errors(), (std::vector<std::string>{"Failed to set data for 'HKLeft'"}));
    EXPECT_TRUE(w.hotkeys.registered.empty());
}

// Notes the steps of the exit as they reach the system, with the button releases the desktop received
// in between, so that the order across the fakes shows.
struct NotingHotKeys : FakeHotKeys {
    std::function<void(const std::string&)> note;
    void Unregister(WindowHandle window, int id) override {
        note("unregister " + std::to_string(id));
        FakeHotKeys::Unregister(window, id);
    }
};

struct NotingShell : FakeShell {
    std::function<void(const std::string&)> note;
    bool NotifyIcon(NotifyOp op, const TNotifyIconData& data) override {
        if (op == NotifyOp::Delete)
            note("tray delete");
        return FakeShell::NotifyIcon(op, data);
    }
};

struct ExitJournal {
    FakeDialogs dialogs;
    FakeClock clock{dialogs};
    FakeDesktop desktop{clock};
    NotingHotKeys hotkeys;
    FakeRegistry registry;
    FakeSessionClaims claims;
    NotingShell shell;
    FakeApplication app;
    TPlatform platform{app, desktop, hotkeys, registry, claims, shell, dialogs, clock};
    FakeFormWindow window;
    TfrmPrincipal form{platform};

    std::vector<std::string> steps;
    std::size_t desktopSeen = 0;

    ExitJournal() {
        form.AttachWindow(&window);
        hotkeys.note = shell.note = [this](const std::string& step) { Note(step); };
    }
    void Note(const std::string& step) {
        for (; desktopSeen < desktop.log.size(); ++desktopSeen) {
            const DeliveredEvent& e = desktop.log[desktopSeen];
            const bool leftUp = e.kind == DeliveredEvent::Input ? (e.code & MouseEventFlag::LeftUp) != 0
                                                                : e.code == Msg::LButtonUp;
            if (e.kind != DeliveredEvent::CursorSet && leftUp)
                steps.push_back("left release");
        }
        if (!step.empty())
            steps.push_back(step);
    }
    bool LeftHeld() const {
        return std::any_of(desktop.log.begin(), desktop.log.end(), [](const DeliveredEvent& e) {
            return e.kind == DeliveredEvent::Input ? (e.code & MouseEventFlag::LeftDown) != 0
                                                   : e.code == Msg::LButtonDown;
        });
    }
};

TEST(MainWindowExit, ReleasesAHeldButtonThenGivesBackTheHotKeysThenTheTrayIcon) {
    ExitJournal j;
    j.desktop.AddWindow({.rect = {0, 0, 800, 600},
                         .clientOrigin = {4, 30},
                         .style = Style::SysMenu | Style::MinimizeBox | Style::MaximizeBox});
    j.desktop.MovePointer({100, 100});
    Guarded(j.dialogs, [&] { j.form.FormCreate(); });
    j.form.RadioGroup1.SetItemIndex(IntervalMode::Hold);
    j.form.WMHotKey(1);
    j.clock.Advance(200);
    ASSERT_TRUE(j.LeftHeld());
    j.Note("");
    j.steps.clear();

    j.form.FormDestroy();
    j.Note("");

    EXPECT_EQ(j.steps,
              (std::vector<std::string>{"left release", "unregister 1", "unregister 2", "unregister 3",
                                        "unregister 4", "unregister 5", "tray delete"}));
    EXPECT_TRUE(j.hotkeys.registered.empty());
    EXPECT_TRUE(j.dialogs.Errors().empty());
}

// What the window shows: every control inside the 288 x 142 client area, the Tab key going round "Conf.",
// "Sair" and "Sobre" only, no hints, each control bound to its own model.
TEST(MainWindowLayout, ShowsOnlyWhatIsInViewAndTabsThroughTheThreeButtons) {
    FakeMainWindow w;
    TfrmPrincipal& form = *w.form;
    const FormLayout layout = form.Layout();
    EXPECT_EQ(layout.ClientWidth, 288);
    EXPECT_EQ(layout.ClientHeight, 142);
    EXPECT_FALSE(layout.Sizable);
    EXPECT_FALSE(layout.MaximizeBox);

    std::vector<std::pair<int, std::string>> focusable;
    for (const ControlDesc& c : layout.Controls) {
        SCOPED_TRACE(c.Name);
        EXPECT_GE(c.Left, 0);
        EXPECT_GE(c.Top, 0);
        EXPECT_LE(c.Left + c.Width, 288);
        EXPECT_LE(c.Top + c.Height, 142);
        EXPECT_TRUE(c.Hint.empty());
        if (c.TabOrder >= 0)
            focusable.push_back({c.TabOrder, c.Name});
    }
    std::sort(focusable.begin(), focusable.end());
    EXPECT_EQ(focusable, (std::vector<std::pair<int, std::string>>{
                             {0, "bbtConfiguracoes"}, {1, "bbtSair"}, {2, "bbtSobre"}}));

    const std::pair<const char*, TControl*> models[] = {
        {"Panel1", nullptr},
        {"Label5", &form.Label5},
        {"Label1", &form.Label1},
        {"Label2", &form.Label2},
        {"Label3", &form.Label3},
        {"hokLeft", &form.hokLeft},
        {"hokRight", &form.hokRight},
        {"hokCancel", &form.hokCancel},
        {"bbtConfiguracoes", &form.bbtConfiguracoes},
        {"bbtSair", &form.bbtSair},
        {"bbtSobre", &form.bbtSobre},
        {"lblStatus", &form.lblStatus},
    };
    ASSERT_EQ(layout.Controls.size(), std::size(models));
    for (const auto& [name, model] : models) {
        SCOPED_TRACE(name);
        auto c = std::find_if(layout.Controls.begin(), layout.Controls.end(),
                              [&](const ControlDesc& d) { return d.Name == name; });
        ASSERT_NE(c, layout.Controls.end());
        EXPECT_EQ(c->Model, model);
    }
    for (const THotKey* field : {&form.hokLeft, &form.hokRight, &form.hokCancel})
        EXPECT_FALSE(field->Enabled()) << "the main window only shows the shortcuts";
}

// The layout is written at 96 DPI; at every other DPI the window and its controls scale, and the texts
// take their point sizes at that DPI.
TEST(MainWindowLayout, ScalesWithTheDpi) {
    struct Case {
        int dpi;
        int clientWidth, clientHeight;
        TRect conf, status;
        int formFont, titleFont;
    };
    const Case cases[] = {
        {96, 288, 142, {16, 96, 73, 121}, {1, 125, 287, 141}, -11, -13},
        {120, 360, 178, {20, 120, 91, 151}, {1, 157, 359, 177}, -13, -17},
        {144, 432, 213, {24, 144, 110, 182}, {1, 188, 431, 212}, -16, -20},
        {192, 576, 284, {32, 192, 146, 242}, {1, 251, 575, 283}, -21, -27},
    };
    FakeMainWindow w;
    const FormLayout layout = w.form->Layout();
    const auto index = [&](const char* name) {
        return static_cast<std::size_t>(std::find_if(layout.Controls.begin(), layout.Controls.end(),
                                                     [&](const ControlDesc& c) { return c.Name == name; }) -
                                        layout.Controls.begin());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(ScaleToDpi(layout.ClientWidth, c.dpi), c.clientWidth);
        EXPECT_EQ(ScaleToDpi(layout.ClientHeight, c.dpi), c.clientHeight);
        const std::vector<TRect> rects = PlaceControls(layout, c.clientWidth, c.clientHeight, c.dpi);
        EXPECT_EQ(rects[index("bbtConfiguracoes")], c.conf);
        EXPECT_EQ(rects[index("lblStatus")], c.status);
        EXPECT_EQ(FontHeight(layout.Font, c.dpi), c.formFont);
        EXPECT_EQ(FontHeight(layout.Controls[index("Label5")].Font, c.dpi), c.titleFont);
        EXPECT_EQ(FontHeight(layout.Controls[index("lblStatus")].Font, c.dpi), c.titleFont);
    }
}

} // namespace
