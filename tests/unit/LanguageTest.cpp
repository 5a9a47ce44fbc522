// The language of every text: the catalogue's rule, the stored choice, and the switch made in "Mais opções"
// and confirmed in the settings dialog.
#include "configuracoes/Configuracoes.h"
#include "configuracoes/MaisOpcoes.h"
#include "fakes/FakePlatform.h"
#include "fakes/RegistryNames.h"
#include "settings/Release.h"
#include "settings/Texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Each test leaves the program speaking its default language, whatever it switched to.
struct LanguageTest : ::testing::Test {
    ~LanguageTest() override { SetLanguage(Language::Portuguese); }
};

using LanguageCatalogue = LanguageTest;

TEST_F(LanguageCatalogue, RefusesATextMissingInALanguageOrAValueOnlyOneLanguageTakes) {
    EXPECT_ANY_THROW(Texts("", "Left click"));
    EXPECT_ANY_THROW(Texts("Clique Esquerdo", ""));
    EXPECT_ANY_THROW(Texts("Erro criar tecla de atalho %s", "Could not register the hotkey"));
    EXPECT_NO_THROW(Texts("Sem valor", "No value"));

    EXPECT_EQ(Tr(Txt::HotKeyRefused, "F8"), "Erro criar tecla de atalho F8");
    SetLanguage(Language::English);
    EXPECT_EQ(Tr(Txt::HotKeyRefused, "F8"), "Could not register the hotkey F8");
    EXPECT_STREQ(Tr(Txt::StatusOff), " Status: clicks off");
}

// The main window's words, as the user reads them.
std::vector<std::string> MainWindowTexts(TfrmPrincipal& form) {
    std::vector<std::string> texts = {form.Label1.Caption(), form.Label2.Caption(), form.Label3.Caption(),
                                      form.lblStatus.Caption()};
    for (const ControlDesc& c : form.Layout().Controls)
        if (c.Kind == ControlKind::BitButton)
            texts.push_back(c.Caption);
    return texts;
}

const std::vector<std::string> kPortuguese = {"Clique Esquerdo",
                                              "Clique Direito",
                                              "Cancela Cliques",
                                              " Status: cliques desativados",
                                              "Conf.",
                                              "Sair",
                                              "Sobre"};
const std::vector<std::string> kEnglish = {"Left click", "Right click", "Stop clicks", " Status: clicks off",
                                           "Settings",   "Exit",        "About"};

using StoredLanguage = LanguageTest;

TEST_F(StoredLanguage, EnglishOnlyWhenStoredAsEnAnythingElseLeavesPortuguese) {
    struct Case {
        const char* name;
        std::function<void(FakeRegistry&)> store;
        const std::vector<std::string>& texts;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"absent", [](FakeRegistry&) {}, kPortuguese, {}},
        {"en", [](FakeRegistry& r) { r.PutString(HKCU, kSlot1Key, "Language", "en"); }, kEnglish, {}},
        {"pt-BR",
         [](FakeRegistry& r) { r.PutString(HKCU, kSlot1Key, "Language", "pt-BR"); },
         kPortuguese,
         {}},
        {"a language of a newer version",
         [](FakeRegistry& r) { r.PutString(HKCU, kSlot1Key, "Language", "es"); },
         kPortuguese,
         {}},
        {"English spelt otherwise",
         [](FakeRegistry& r) { r.PutString(HKCU, kSlot1Key, "Language", "EN"); },
         kPortuguese,
         {}},
        // The wrong kind of value is told as every option's is, and the start goes on.
        {"a number",
         [](FakeRegistry& r) { r.PutDword(HKCU, kSlot1Key, "Language", 1); },
         kPortuguese,
         {"Invalid data type for 'Language'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMainWindow w;
        c.store(w.registry);
        w.Create();
        EXPECT_EQ(MainWindowTexts(*w.form), c.texts);
        EXPECT_EQ(w.dialogs.Errors(), c.errors);
        EXPECT_EQ(w.hotkeys.registered.size(), 3u) << "the start went on";
    }
}

// A main window with a run of left clicks going on, whose user switches the language in "Mais opções" and
// confirms it in the settings dialog.
struct LanguageSwitch : LanguageTest {
    FakeMainWindow w;
    LanguageSwitch() {
        w.registry.keys[FakeRegistry::KeyId(HKLM, kRunKey)];
        w.Create();
        w.form->WMHotKey(1);
    }

    // "Conf.", then "Mais opções..." with the language chosen and OK, then "Confirma".
    void Choose(Language language) {
        w.dialogs.whileModal = [language](TForm& form) {
            if (auto* more = dynamic_cast<TfrmMaisOpcoes*>(&form)) {
                more->rgIdioma.SetItemIndex(static_cast<int>(language));
                more->bbtOK.Click();
            } else if (auto* settings = dynamic_cast<TfrmConfiguracoes*>(&form)) {
                settings->bbtMaisOpcoes.Click();
                settings->bbtConfirma.Click();
            }
        };
        w.form->bbtConfiguracoes.Click();
        w.dialogs.whileModal = nullptr;
    }

    // What a settings dialog and "Mais opções" opened now show: captions, a radio item, a label.
    std::vector<std::string> DialogTexts() {
        std::vector<std::string> texts;
        w.dialogs.whileModal = [&](TForm& form) {
            if (auto* more = dynamic_cast<TfrmMaisOpcoes*>(&form)) {
                texts.push_back(more->Layout().Caption);
                texts.push_back(more->rgCliquesPorVez.Items().at(1));
                texts.push_back(more->lblMeio.Caption());
            } else if (auto* settings = dynamic_cast<TfrmConfiguracoes*>(&form)) {
                texts.push_back(settings->Layout().Caption);
                texts.push_back(settings->RadioGroup1.Items().at(1));
                texts.push_back(settings->lblIntAv2.Caption());
                settings->bbtMaisOpcoes.Click();
            }
        };
        w.form->bbtConfiguracoes.Click();
        w.dialogs.whileModal = nullptr;
        return texts;
    }
};

TEST_F(LanguageSwitch, ConfirmedEnglishRetextsTheMainWindowAndTheRunningStatusAtOnceAndEveryLaterText) {
    ASSERT_EQ(w.form->lblStatus.Caption(), " Status: clique esquerdo ativado");
    EXPECT_EQ(DialogTexts(), (std::vector<std::string>{"Configurações", "Rápido (200 ms)", "horas",
                                                       "Mais opções", "Duplo", "Clique do Meio"}));

    Choose(Language::English);

    EXPECT_EQ(w.window.retextCalls, 1) << "the window took its new words once";
    EXPECT_EQ(w.form->lblStatus.Caption(), " Status: left clicks on") << "the run goes on, told in English";
    w.form->WMHotKey(3);
    std::vector<std::string> english = kEnglish;
    EXPECT_EQ(MainWindowTexts(*w.form), english);
    EXPECT_EQ(DialogTexts(), (std::vector<std::string>{"Settings", "Fast (200 ms)", "hours", "More options",
                                                       "Double", "Middle click"}));

    w.shell.popupChoice = -1;
    w.form->WndProc(Msg::TrayIcon, 0, Msg::RButtonDown);
    EXPECT_EQ(w.shell.popupItems, (std::vector<std::string>{"Restore", "Close"}));
    const char tip[] = "Tapwick by *VOSK*";
    w.form->WndProc(Msg::SysCommand, SysCmd::Close, 0);
    EXPECT_STREQ(w.shell.trayCalls.back().data.szTip, tip) << "the tray tip is the same in both languages";
    w.dialogs.shown.clear();
    w.form->bbtSobre.Click();
    ASSERT_EQ(w.dialogs.Messages().size(), 1u);
    const std::string heading =
        "Brookvane Tapwick\rVersion " TAPWICK_VERSION " (" TAPWICK_RELEASE_DATE_EN ")\r";
    EXPECT_EQ(w.dialogs.Messages()[0].substr(0, heading.size()), heading);
}

TEST_F(LanguageSwitch, IsStoredOnlyOnceUsedAndSwitchesBack) {
    Choose(Language::Portuguese);
    EXPECT_EQ(w.registry.Get(HKCU, kSlot1Key, "Language"), nullptr) << "the default is not written unasked";
    EXPECT_EQ(w.window.retextCalls, 0) << "nothing changed";

    Choose(Language::English);
    const RegValue* stored = w.registry.Get(HKCU, kSlot1Key, "Language");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->type, RegType::Sz);
    EXPECT_EQ(std::string(stored->data.begin(), stored->data.end()), std::string("en", 3));

    Choose(Language::Portuguese);
    stored = w.registry.Get(HKCU, kSlot1Key, "Language");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(std::string(stored->data.begin(), stored->data.end()), std::string("pt-BR", 6));
    EXPECT_EQ(w.window.retextCalls, 2);
    w.form->WMHotKey(3);
    EXPECT_EQ(MainWindowTexts(*w.form), kPortuguese);
}

TEST_F(LanguageSwitch, MessagesOfTheDialogsAndTheRunSpeakTheChosenLanguage) {
    Choose(Language::English);
    w.dialogs.shown.clear();
    w.dialogs.whileModal = [](TForm& form) {
        if (auto* settings = dynamic_cast<TfrmConfiguracoes*>(&form)) {
            settings->edtDelayMinutos.SetText("60");
            settings->hokRight.UserEdit(0x01, {}); // the left button
            settings->bbtCancela.Click();
        }
    };
    w.form->bbtConfiguracoes.Click();
    EXPECT_EQ(w.dialogs.Messages(),
              (std::vector<std::string>{"The largest value allowed is 59 min!",
                                        "The accepted keys are any key or the middle and side mouse buttons, "
                                        "optionally with Ctrl, Shift or Alt."}));
}

} // namespace
