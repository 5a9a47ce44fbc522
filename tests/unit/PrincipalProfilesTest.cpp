#include "EngineFixture.h"
#include "fakes/RegistryNames.h"
#include "principal/commands/RemoteRequest.h"
#include "principal/engine/EngineTexts.h"
#include "settings/ProfileKeys.h"
#include "settings/ProfileStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Profiles : testing::Test, Engine {
    Profiles() {
        TOptionControls fast;
        fast.RadioGroup1.SetItemIndex(IntervalMode::Fast);
        SaveProfile(m.registry, "Rápido", fast);
        TOptionControls advanced;
        advanced.RadioGroup1.SetItemIndex(IntervalMode::Advanced);
        advanced.edtDelayMiliSegundos.SetText("500");
        SaveProfile(m.registry, "Lento", advanced);
    }
    std::intptr_t Request(CommandRequest request) {
        return form.CopyData(kRemoteRequestTag, EncodeRequest(request));
    }
    std::intptr_t Request(RunAction action, RequestedRun run = RequestedRun::Left, std::string profile = "") {
        return Request({1, std::move(profile), action, run});
    }
    std::string Stored(const char* name) {
        const RegValue* v = m.registry.Get(HKCU, kSlot1Key, name);
        if (!v)
            return "<absent>";
        if (v->type == RegType::Dword)
            return std::to_string(v->data[0]);
        return std::string(v->data.begin(), v->data.end() - 1);
    }
};

TEST_F(Profiles, RequestsStartStopAndToggleRunsOfTheNamedKind) {
    m.Create();
    form.edtTecla.SetText("75"); // K
    const struct {
        RunAction action;
        RequestedRun run;
        RunKind after;
    } steps[] = {
        {RunAction::Start, RequestedRun::Left, RunKind::Left},
        {RunAction::Start, RequestedRun::Right, RunKind::Right},
        {RunAction::Toggle, RequestedRun::Left, RunKind::Left},
        {RunAction::Toggle, RequestedRun::Left, RunKind::None},
        {RunAction::Toggle, RequestedRun::Middle, RunKind::Middle},
        {RunAction::Toggle, RequestedRun::Key, RunKind::Key},
        {RunAction::Toggle, RequestedRun::Key, RunKind::None},
        {RunAction::Start, RequestedRun::Key, RunKind::Key},
        {RunAction::Stop, RequestedRun::Left, RunKind::None},
        {RunAction::Stop, RequestedRun::Left, RunKind::None},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(Request(step.action, step.run), RequestReply::Done);
        EXPECT_EQ(form.lblStatus.Caption(),
                  step.after == RunKind::Key ? KeyRunStatus("K") : RunStatus(step.after));
    }
}

TEST_F(Profiles, ProfileComesFirstAndStopsTheRunUnderWayBeforeTheStart) {
    m.Create();
    Left();
    Engine::Run(1500);
    EXPECT_EQ(Request(RunAction::None, RequestedRun::Left, "lento"), RequestReply::Done);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Stored("TypeInterval"), "3");
    EXPECT_EQ(Stored("ActiveProfile"), "Lento");

    EXPECT_EQ(Request(RunAction::Start, RequestedRun::Right, "RÁPIDO"), RequestReply::Done);
    EXPECT_EQ(Stored("TypeInterval"), "1");
    const std::size_t before = desktop.log.size();
    Engine::Run(1000);
    EXPECT_EQ(desktop.log.size() - before, 10u); // five clicks of 200 ms, a press and a release each
}

TEST_F(Profiles, RequestThatFailsACheckChangesNothing) {
    m.Create();
    Left();
    const auto registryBefore = m.registry.keys;
    EXPECT_EQ(Request({2, "", RunAction::Stop, RequestedRun::Left}),
              RequestReply::NotTaken); // the other slot's
    EXPECT_EQ(Request(RunAction::Stop, RequestedRun::Left, "Pesca"), RequestReply::UnknownProfile);
    EXPECT_EQ(form.CopyData(kRemoteRequestTag, "\x01\x01\x02"), RequestReply::NotTaken);
    EXPECT_EQ(
        form.CopyData(kRemoteRequestTag + 1, EncodeRequest({1, "", RunAction::Stop, RequestedRun::Left})),
        RequestReply::NotTaken);
    EXPECT_TRUE(Running());
    EXPECT_EQ(m.registry.keys.size(), registryBefore.size());
    EXPECT_EQ(Stored("ActiveProfile"), "<absent>");
}

TEST_F(Profiles, TrayMenuListsTheProfilesWithTheActiveOneCheckedAndAppliesTheOneChosen) {
    m.Create();
    m.shell.popupChoice = 3; // the second profile: "Rápido"
    form.WMTrayIcon(Msg::RButtonDown);
    EXPECT_EQ(m.shell.popupItems, (std::vector<std::string>{"Restaurar", "Fechar"}));
    EXPECT_EQ(m.shell.popupSubmenu.caption, "Perfis");
    EXPECT_EQ(m.shell.popupSubmenu.items, (std::vector<std::string>{"Lento", "Rápido"}));
    EXPECT_EQ(m.shell.popupSubmenu.checked, -1);
    EXPECT_EQ(Stored("ActiveProfile"), "Rápido");
    EXPECT_EQ(form.RadioGroup1.ItemIndex(), IntervalMode::Fast);

    m.shell.popupChoice = -1;
    form.WMTrayIcon(Msg::RButtonDown);
    EXPECT_EQ(m.shell.popupSubmenu.checked, 1);
}

TEST(ProfilesAbsent, TrayMenuIsAsItWasWithoutProfiles) {
    FakeMainWindow m;
    m.Create();
    m.form->WMTrayIcon(Msg::RButtonDown);
    EXPECT_EQ(m.shell.popupItems, (std::vector<std::string>{"Restaurar", "Fechar"}));
    EXPECT_TRUE(m.shell.popupSubmenu.items.empty());
}

TEST_F(Profiles, ProfileHotKeyAppliesItsProfileWithoutStartingARunAndOneEqualToARunHotKeyIsRefused) {
    SetProfileHotKey(m.registry, false, 2, 0x75); // F6 for "Lento"
    SetProfileHotKey(m.registry, false, 1, 119);  // F8, the left run's
    SetProfileHotKey(m.registry, true, 1, 0x74);  // the other copy's: not this one's
    m.registry.PutDword(HKCU, kSlot1Key, "HotKeyAnyModifiers", 1);
    m.Create();
    EXPECT_EQ(m.dialogs.Messages(), (std::vector<std::string>{"Erro criar tecla de atalho F8"}));
    ASSERT_TRUE(m.hotkeys.Find(0, 0x75));
    EXPECT_EQ(m.hotkeys.Find(0, 0x75)->id, 102);
    EXPECT_EQ(m.hotkeys.Find(0, 119)->id, 1);
    EXPECT_FALSE(m.hotkeys.Find(0, 0x74));

    // Its chords apply it too, as those of the run hotkeys start their runs.
    ASSERT_TRUE(m.hotkeys.Find(ModFlag::Alt, 0x75));
    form.WMHotKey(static_cast<std::uint32_t>(m.hotkeys.Find(ModFlag::Alt, 0x75)->id));
    EXPECT_EQ(Stored("ActiveProfile"), "Lento");
    EXPECT_FALSE(Running());

    // A key run's own press of that key applies nothing; the user's does.
    form.edtTecla.SetText("117"); // F6
    form.WMHotKey(5);
    Engine::Run(600);
    form.WMHotKey(102);
    EXPECT_TRUE(Running());
    EXPECT_EQ(Stored("ActiveProfile"), "Lento");
    form.RadioGroup1.SetItemIndex(IntervalMode::Fast);
    desktop.UserPressesKey(0x75);
    form.WMHotKey(102);
    EXPECT_FALSE(Running());
    EXPECT_EQ(form.RadioGroup1.ItemIndex(), IntervalMode::Advanced);

    // Given back with the others, even once its profile is gone from the library.
    DeleteProfile(m.registry, 2);
    form.FormDestroy();
    EXPECT_TRUE(m.hotkeys.registered.empty());
}

} // namespace
