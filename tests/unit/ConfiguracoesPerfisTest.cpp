#include "ProfileTestOptions.h"
#include "configuracoes/NomePerfil.h"
#include "configuracoes/Perfis.h"
#include "fakes/FakePlatform.h"
#include "settings/ProfileFile.h"
#include "settings/ProfileKeys.h"
#include "settings/SlotNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// "Perfis" on the fakes, over the options a settings dialog shows; the user's names in turn.
struct Perfis : testing::Test {
    FakePlatform p;
    TOptionControls shown;
    std::vector<std::string> applied;
    std::deque<std::string> names;
    TfrmPerfis dialog{shown, p.platform, false, [this](const ProfileEntry& e) { applied.push_back(e.name); }};
    FakeFormWindow window;

    Perfis() {
        dialog.AttachWindow(&window);
        p.dialogs.whileModal = [this](TForm& form) {
            auto* ask = dynamic_cast<TfrmNomePerfil*>(&form);
            ASSERT_NE(ask, nullptr);
            if (names.empty())
                return ask->bbtCancelar.Click();
            ask->edtNome.SetText(names.front());
            names.pop_front();
            ask->bbtOK.Click();
        };
        dialog.FormCreate();
    }
    void Select(const std::string& name) {
        const auto& items = dialog.lbPerfis.Items();
        dialog.lbPerfis.SetItemIndex(
            static_cast<int>(std::find(items.begin(), items.end(), name) - items.begin()));
    }
    void SaveAs(const std::string& name) {
        names.push_back(name);
        dialog.bbtSalvarComo.Click();
    }
};

TEST_F(Perfis, SaveAsListsTheProfileAndAnExistingNameIsReplacedOnlyWhenTheUserSaysSo) {
    EXPECT_FALSE(dialog.bbtAplicar.Enabled());
    shown.RadioGroup1.SetItemIndex(IntervalMode::Fast);
    SaveAs("Pesca");
    EXPECT_EQ(dialog.lbPerfis.Items(), (std::vector<std::string>{"Pesca"}));
    EXPECT_EQ(dialog.lbPerfis.ItemIndex(), 0);
    EXPECT_TRUE(dialog.bbtAplicar.Enabled());

    shown.RadioGroup1.SetItemIndex(IntervalMode::Hold);
    p.dialogs.answers = {false};
    SaveAs("PESCA");
    EXPECT_EQ(p.dialogs.questions,
              (std::vector<std::string>{"Já existe um perfil \"Pesca\". Substituí-lo?"}));
    TOptionControls stored;
    (void)ReadProfile(p.registry, 1, stored);
    EXPECT_EQ(stored.RadioGroup1.ItemIndex(), IntervalMode::Fast);

    p.dialogs.answers = {true};
    SaveAs("PESCA");
    (void)ReadProfile(p.registry, 1, stored);
    EXPECT_EQ(stored.RadioGroup1.ItemIndex(), IntervalMode::Hold);
    EXPECT_EQ(dialog.lbPerfis.Items(), (std::vector<std::string>{"PESCA"}));

    SaveAs("a\tb");
    EXPECT_EQ(p.dialogs.Messages().back(),
              "O nome de um perfil tem de 1 a 40 caracteres, sem caracteres de controle!");
    EXPECT_EQ(dialog.lbPerfis.Items().size(), 1u);
}

TEST_F(Perfis, ApplyGoesToTheRunningCopyAndToTheDialogsOptions) {
    TOptionControls fast;
    fast.RadioGroup1.SetItemIndex(IntervalMode::Fast);
    SaveProfile(p.registry, "Rápido", fast);
    dialog.FormCreate();
    shown.edtVariarIntervalo.SetText("40");
    Select("Rápido");
    dialog.bbtAplicar.Click();
    EXPECT_EQ(applied, (std::vector<std::string>{"Rápido"}));
    EXPECT_EQ(shown.RadioGroup1.ItemIndex(), IntervalMode::Fast);
    EXPECT_EQ(shown.edtVariarIntervalo.Text(), "0");
}

TEST_F(Perfis, ExportThenImportUnderAnotherNameGivesTheSameOptions) {
    TOptionControls options;
    SetEveryProfileOption(options);
    SaveProfile(p.registry, "Pesca", options);
    dialog.FormCreate();
    Select("Pesca");
    const std::string path = testing::TempDir() + "pesca.tapwick";
    p.dialogs.chosenFiles = {path};
    dialog.bbtExportar.Click();
    EXPECT_EQ(p.dialogs.fileDialogs, (std::vector<std::string>{"save tapwick Pesca"}));

    std::string text;
    {
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string renamed = text.replace(text.find("Name=Pesca"), 10, "Name=Pesca 2");
    std::ofstream(path, std::ios::binary) << renamed;
    p.dialogs.chosenFiles = {path};
    dialog.bbtImportar.Click();
    EXPECT_TRUE(p.dialogs.Messages().empty());
    EXPECT_EQ(dialog.lbPerfis.Items(), (std::vector<std::string>{"Pesca", "Pesca 2"}));
    TOptionControls imported;
    EXPECT_TRUE(ReadProfile(p.registry, 2, imported).empty());
    TOptionControls original;
    (void)ReadProfile(p.registry, 1, original);
    EXPECT_EQ(ProfileFileText("x", imported), ProfileFileText("x", original));
    EXPECT_EQ(imported.edtDelayHoras.Text(), "");

    std::ofstream(path, std::ios::binary) << "not a profile";
    p.dialogs.chosenFiles = {path};
    dialog.bbtImportar.Click();
    EXPECT_EQ(p.dialogs.Messages().back(), "O arquivo não é um perfil do Tapwick!");
    std::filesystem::remove(path);
}

TEST_F(Perfis, ProfileHotKeyFollowsTheHotKeyRuleAndIsKeptForThisCopyUnlessAnotherHotKeyHasIt) {
    SaveProfile(p.registry, "Pesca", TOptionControls());
    SaveProfile(p.registry, "Outro", TOptionControls());
    SetProfileHotKey(p.registry, false, 2, 0x74); // "Outro" has F5
    // The other copy runs, with Ctrl+K for its left run and F4 for its "Outro".
    p.claims.held.insert(kSlotClaimNames[1]);
    p.registry.PutDword(RegRoot::CurrentUser, "Software\\VOSK Tapwick 2", "HKLeft", 0x4000 | 'K');
    SetProfileHotKey(p.registry, true, 2, 0x73);
    dialog.FormCreate();
    Select("Pesca");
    const char* const inUse = "Tecla de atalho já está sendo utilizado em outro clique!!!";
    const struct {
        std::uint16_t key;
        THKModifiers modifiers;
        TShortCut stored;
        std::vector<std::string> told;
    } edits[] = {
        {0x75, {}, 0x75, {}},      // F6
        {0x77, {}, 0x75, {inUse}}, // F8, the left run's
        {0x74, {}, 0x75, {inUse}}, // "Outro"'s
        {0x76,
         {THKModifier::hkShift, THKModifier::hkCtrl},
         0x75,
         {"As Teclas aceitas são qualquer tecla ou os botões do meio e laterais do mouse, podem ser "
          "combinados "
          "com Ctrl, Shift ou Alt !!!"}},
        {'K', {THKModifier::hkCtrl}, 0x75, {"A tecla Ctrl+K já é usada pela outra cópia do Tapwick."}},
        {0x73, {}, 0x75, {"A tecla F4 já é usada pela outra cópia do Tapwick."}},
        {'A',
         {},
         'A',
         {"A tecla A sem Ctrl, Shift ou Alt deixará de funcionar nos outros programas enquanto o Tapwick "
          "estiver aberto."}},
        {0x05, {THKModifier::hkShift}, 0x2005, {}}, // Shift and side button 1
    };
    for (const auto& e : edits) {
        p.dialogs.shown.clear();
        dialog.hokPerfil.UserEdit(e.key, e.modifiers);
        EXPECT_EQ(ProfileHotKey(p.registry, false, 1), e.stored) << e.key;
        EXPECT_EQ(p.dialogs.Messages(), e.told) << e.key;
    }
    EXPECT_EQ(ProfileHotKey(p.registry, true, 1), 0);
    EXPECT_EQ(dialog.hokPerfil.OwnName(dialog.hokPerfil.HotKey()), "Shift+Botão lateral 1");
}

} // namespace
