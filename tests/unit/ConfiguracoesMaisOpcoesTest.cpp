// "Mais opções", opened from the settings dialog: what it copies in, what OK and "Cancelar" hand back,
// and what the settings dialog's "Confirma" and "Cancela" then do with it.
#include "ConfiguracoesFixture.h"
#include "configuracoes/MaisOpcoes.h"
#include "fakes/RegistryNames.h"
#include "platform/Errors.h"
#include "platform/FormGeometry.h"
#include "settings/OptionRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <variant>

using namespace cfg;

namespace {

struct More {
    TShortCut middle;
    int clicksIndex;
    std::string interval, radius;
    bool hold;
    bool operator==(const More&) const = default;
};

More Read(const TOptionControls& c) {
    return {c.hokMiddle.HotKey(), c.rgCliquesPorVez.ItemIndex(), c.edtVariarIntervalo.Text(),
            c.edtVariarPosicao.Text(), c.ckbSoEnquantoPressionada.Checked()};
}

const More kDefaults = {0, 0, "0", "0", false};
const More kEdited = {Alt | F12, 2, "250", "30", true};

// The user's edits in "Mais opções", as kEdited holds them.
void Edit(TfrmMaisOpcoes& m) {
    m.hokMiddle.UserEdit(F12, {THKModifier::hkAlt});
    m.rgCliquesPorVez.SetItemIndex(2);
    m.edtVariarIntervalo.SetText("250");
    m.edtVariarPosicao.SetText("30");
    m.ckbSoEnquantoPressionada.SetChecked(true);
}

// The five values as stored, or nothing when none of them is.
std::optional<More> StoredMore(const FakeRegistry& r) {
    std::map<std::string, std::uint32_t> n;
    for (const char* name :
         {"HKMiddle", "ClicksPerEvent", "RandomIntervalMs", "RandomRadiusPx", "HoldHotKey"}) {
        if (const RegValue* v = r.Get(HKCU, kSlot1Key, name); v && v->type == RegType::Dword)
            n[name] = static_cast<std::uint32_t>(v->data[0] | v->data[1] << 8 | v->data[2] << 16 |
                                                 v->data[3] << 24);
    }
    if (n.empty())
        return std::nullopt;
    return More{static_cast<TShortCut>(n["HKMiddle"]), static_cast<int>(n["ClicksPerEvent"]) - 1,
                std::to_string(n["RandomIntervalMs"]), std::to_string(n["RandomRadiusPx"]),
                n["HoldHotKey"] == 1};
}

struct ConfiguracoesMaisOpcoes : ::testing::Test, DialogTest {
    // Clicks "Mais opções..." in the open settings dialog; `user` acts in the dialog while it is shown.
    void OpenMore(const std::function<void(TfrmMaisOpcoes&)>& user) {
        main.dialogs.whileModal = [&](TForm& form) { user(dynamic_cast<TfrmMaisOpcoes&>(form)); };
        dialog->bbtMaisOpcoes.Click();
        main.dialogs.whileModal = nullptr;
    }
};

} // namespace

TEST_F(ConfiguracoesMaisOpcoes, OpensOverTheSettingsDialogWithItsValues) {
    principal.hokMiddle.SetHotKey(Shift | F5);
    principal.rgCliquesPorVez.SetItemIndex(1);
    principal.edtVariarIntervalo.SetText("40");
    principal.edtVariarPosicao.SetText("3");
    principal.ckbSoEnquantoPressionada.SetChecked(true);
    Open();
    EXPECT_EQ(Read(*dialog), Read(principal));
    More shown{};
    OpenMore([&](TfrmMaisOpcoes& m) { shown = Read(m); });
    EXPECT_EQ(shown, (More{Shift | F5, 1, "40", "3", true}));
    EXPECT_EQ(main.dialogs.modalOwners, std::vector<const TForm*>{dialog.get()});
    EXPECT_TRUE(Messages().empty());
}

// OK hands the edits to the settings dialog only; its "Confirma" applies and saves them, its "Cancela"
// drops them. "Cancelar" drops them at once.
TEST(ConfiguracoesMaisOpcoesFlow, OkKeepsTheEditsForConfirmaAndCancelarDropsThem) {
    struct Case {
        const char* what;
        bool ok, confirma;
        More running;
        std::optional<More> stored;
    };
    const Case cases[] = {
        {"OK, then Confirma", true, true, kEdited, kEdited},
        {"OK, then Cancela", true, false, kDefaults, std::nullopt},
        {"Cancelar, then Confirma", false, true, kDefaults, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogTest t;
        t.Open();
        int closes = 0;
        t.main.dialogs.whileModal = [&](TForm& form) {
            auto& m = dynamic_cast<TfrmMaisOpcoes&>(form);
            Edit(m);
            (c.ok ? m.bbtOK : m.bbtCancelar).Click();
            closes = dynamic_cast<FakeFormWindow&>(m.Window()).closeCalls;
        };
        t.dialog->bbtMaisOpcoes.Click();
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(Read(*t.dialog), c.ok ? kEdited : kDefaults);
        EXPECT_EQ(Read(t.principal), kDefaults); // nothing reaches the running options before Confirma
        (c.confirma ? t.dialog->bbtConfirma : t.dialog->bbtCancela).Click();
        EXPECT_EQ(Read(t.principal), c.running);
        EXPECT_EQ(t.main.registry.writes.empty(), !c.confirma);
        EXPECT_EQ(StoredMore(t.main.registry), c.stored);
        EXPECT_TRUE(t.Messages().empty());
    }
}

TEST_F(ConfiguracoesMaisOpcoes, NumberFieldsStopAtTheirMaximum) {
    Open();
    std::vector<std::string> after;
    OpenMore([&](TfrmMaisOpcoes& m) {
        m.edtVariarIntervalo.SetText("9999");
        m.edtVariarIntervalo.SetText("10000");
        m.edtVariarPosicao.SetText("500");
        m.edtVariarPosicao.SetText("501");
        after = {m.edtVariarIntervalo.Text(), m.edtVariarPosicao.Text()};
        EXPECT_EQ(m.edtVariarIntervalo.MaxLength, 4);
        EXPECT_EQ(m.edtVariarPosicao.MaxLength, 3);
        char letter = 'x';
        m.edtVariarPosicao.OnKeyPress(letter);
        EXPECT_EQ(letter, 0);
    });
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Valor máximo disponivel é 9.999 ms!",
                                                    "Valor máximo disponivel é 500 pixels!"}));
    EXPECT_EQ(after, (std::vector<std::string>{"9999", "500"}));
}

// An empty field goes back as "0"; a pasted text that is no number stops OK before anything goes back,
// and the dialog stays open.
TEST_F(ConfiguracoesMaisOpcoes, OkTakesAnEmptyFieldAsZeroAndRefusesAPastedText) {
    principal.edtVariarIntervalo.SetText("40");
    Open();
    OpenMore([](TfrmMaisOpcoes& m) {
        m.edtVariarIntervalo.SetText("");
        m.bbtOK.Click();
    });
    EXPECT_EQ(dialog->edtVariarIntervalo.Text(), "0");

    int closes = -1;
    OpenMore([&](TfrmMaisOpcoes& m) {
        m.ckbSoEnquantoPressionada.SetChecked(true);
        EXPECT_THROW(m.edtVariarPosicao.SetText("1a"), EConvertError); // pasted: checked as it lands
        EXPECT_THROW(m.bbtOK.Click(), EConvertError);
        closes = dynamic_cast<FakeFormWindow&>(m.Window()).closeCalls;
    });
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(Read(*dialog), (More{0, 0, "0", "0", false}));
}

// The hotkeys of "Mais opções" (the middle button's and the key run's) follow the rule of the other three,
// and are compared with the settings dialog's hotkeys as they stand there now; a refused key goes back to
// what the field showed on opening.
TEST_F(ConfiguracoesMaisOpcoes, ItsHotKeysTakeTheRuleOfTheOthers) {
    principal.hokMiddle.SetHotKey(F5);
    Open();
    dialog->hokLeft.UserEdit(F11, {}); // F8 is free in the settings dialog now
    constexpr TShortCut kOpened = 0xFFFF;
    struct Case {
        TShortCut key;
        THKModifiers modifiers;
        TShortCut kept;
        const char* message;
    };
    const char* notAllowed =
        "As Teclas aceitas são qualquer tecla ou os botões do meio e laterais do mouse, podem "
        "ser combinados com Ctrl, Shift ou Alt !!!";
    const char* taken = "Tecla de atalho já está sendo utilizado em outro clique!!!";
    const Case cases[] = {
        {F5, {THKModifier::hkShift, THKModifier::hkCtrl}, kOpened, notAllowed},
        {0x02, {}, kOpened, notAllowed}, // the right button
        {0x12, {}, kOpened, notAllowed}, // Alt alone
        {F11, {}, kOpened, taken},
        {F9, {}, kOpened, taken},
        {F8, {}, F8, nullptr},
        {F12, {THKModifier::hkAlt}, Alt | F12, nullptr},
        {0x05, {THKModifier::hkShift}, Shift | 0x05, nullptr}, // Shift+side button 1
        {0, {}, 0, nullptr},                                   // Backspace or Delete: no hotkey
    };
    for (THotKey TOptionControls::*field : {&TOptionControls::hokMiddle, &TOptionControls::hokKey}) {
        const TShortCut opened = (principal.*field).HotKey();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.key) + (field == &TOptionControls::hokKey ? " as HKKey" : ""));
            main.dialogs.shown.clear();
            TShortCut kept = 0;
            OpenMore([&](TfrmMaisOpcoes& m) {
                (m.*field).UserEdit(c.key, c.modifiers);
                kept = (m.*field).HotKey();
            });
            EXPECT_EQ(kept, c.kept == kOpened ? opened : c.kept);
            EXPECT_EQ(Messages(),
                      c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        }
    }
}

TEST_F(ConfiguracoesMaisOpcoes, TheOtherHotKeysMayNotTakeTheMiddleButtonsKey) {
    principal.hokMiddle.SetHotKey(F5);
    TfrmConfiguracoes& d = Open();
    d.hokRight.UserEdit(F5, {});
    EXPECT_EQ(d.hokRight.HotKey(), F9);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Tecla de atalho já está sendo utilizado em outro clique!!!"});
}

namespace {

struct MaisOpcoesLayout : ::testing::Test, DialogTest {
    TfrmMaisOpcoes more{Open(), main.dialogs};
    FormLayout layout = more.Layout();
};

} // namespace

// Every control lies inside its group box, the keyboard visits them top to bottom, and each option tells
// on hover what it does.
TEST_F(MaisOpcoesLayout, GroupBoxesHoldEveryControlWithAHintOnEachOption) {
    EXPECT_EQ(layout.Caption, "Mais opções");
    EXPECT_EQ(layout.Font.Size, 8);
    std::map<std::string, const ControlDesc*> boxes;
    std::set<const TControl*> placed;
    std::vector<std::pair<int, std::string>> focusable;
    std::set<std::string> hinted;
    for (const ControlDesc& c : layout.Controls) {
        SCOPED_TRACE(c.Name);
        if (c.Parent.empty()) { // a group box, or a choice in a frame of its own
            EXPECT_EQ(c.Caption.substr(0, 2), "  ");
            boxes[c.Name] = &c;
            if (c.Kind == ControlKind::GroupBox)
                continue;
        } else {
            ASSERT_TRUE(boxes.count(c.Parent));
            EXPECT_LE(c.Top + c.Height, boxes[c.Parent]->Height);
            EXPECT_LE(c.Left + c.Width, layout.ClientWidth - 16);
        }
        EXPECT_TRUE(placed.insert(c.Model).second);
        if (c.TabOrder >= 0)
            focusable.emplace_back(c.TabOrder, c.Name);
        if (!c.Hint.empty())
            hinted.insert(c.Name);
    }
    int stacked = 0;
    for (const auto& entry : boxes)
        stacked += entry.second->Parent.empty() ? entry.second->Height : 0;
    EXPECT_EQ(stacked, layout.ClientHeight);
    std::sort(focusable.begin(), focusable.end());
    std::vector<std::string> order;
    for (const auto& entry : focusable)
        order.push_back(entry.second);
    EXPECT_EQ(order, (std::vector<std::string>{"hokMiddle",
                                               "hokKey",
                                               "ckbSoEnquantoPressionada",
                                               "ckbAtalhosComModificadores",
                                               "rgCliquesPorVez",
                                               "edtVariarIntervalo",
                                               "edtVariarPosicao",
                                               "ckbSequencia",
                                               "ckbPontosNaJanela",
                                               "ckbPararNoFim",
                                               "lvPontos",
                                               "bbtCapturar",
                                               "bbtRemover",
                                               "bbtSubir",
                                               "bbtDescer",
                                               "edtPontoX",
                                               "edtPontoY",
                                               "edtPontoCliques",
                                               "bbtAdicionar",
                                               "edtTecla",
                                               "edtPararDepois",
                                               "edtPararMovimento",
                                               "rgIdioma",
                                               "bbtOK",
                                               "bbtCancelar",
                                               "bbtPerfis"}));
    EXPECT_EQ(hinted, (std::set<std::string>{"hokMiddle", "ckbSoEnquantoPressionada",
                                             "ckbAtalhosComModificadores", "rgCliquesPorVez",
                                             "edtVariarIntervalo", "edtVariarPosicao", "ckbSequencia",
                                             "ckbPontosNaJanela", "ckbPararNoFim", "lvPontos", "bbtCapturar",
                                             "hokKey", "edtTecla", "edtPararDepois", "edtPararMovimento"}));
}

namespace {

template <class... F> struct Overloaded : F... { using F::operator()...; };

const TControl* ControlOf(const OptionRow& row, const TOptionControls& set) {
    return std::visit([&](auto member) -> const TControl* { return &(set.*member); }, row.control);
}

int Placements(const FormLayout& layout, const TControl* model) {
    return static_cast<int>(std::count_if(layout.Controls.begin(), layout.Controls.end(),
                                          [&](const ControlDesc& c) { return c.Model == model; }));
}

// A value other than the row's default, written as the program writes it.
void MoveFromDefault(const OptionRow& row, TOptionControls& set) {
    std::visit(Overloaded{
                   [&](TCheckBox TOptionControls::*box) { (set.*box).SetChecked(row.defaultNumber == 0); },
                   [&](TRadioGroup TOptionControls::*group) {
                       (set.*group).SetItemIndex(row.defaultNumber == 0 ? 1 : 0);
                   },
                   [&](TEdit TOptionControls::*edit) { (set.*edit).SetText("1"); },
                   [&](THotKey TOptionControls::*field) { (set.*field).SetHotKey(Shift | F1); },
                   [&](TPointList TOptionControls::*list) {
                       (set.*list).SetPoints({{5, 6, 2}});
                   },
               },
               row.control);
}

} // namespace

// Each option's control is placed once, in the layout of the dialog its row names, and OK hands back
// exactly the options "Mais opções" shows: every other one of its twin set is left behind.
TEST_F(ConfiguracoesMaisOpcoes, EachOptionIsEditedInTheDialogItsRowNames) {
    Open();
    const FormLayout settingsLayout = dialog->Layout();
    std::vector<bool> shownInMore;
    OpenMore([&](TfrmMaisOpcoes& m) {
        const FormLayout moreLayout = m.Layout();
        for (const OptionRow& row : kOptionRows) {
            SCOPED_TRACE(row.stored.name ? row.stored.name : "the start-with-Windows box");
            const int inSettings = Placements(settingsLayout, ControlOf(row, *dialog));
            const int inMore = Placements(moreLayout, ControlOf(row, m));
            EXPECT_EQ(inSettings + inMore, 1);
            EXPECT_EQ(inMore == 1, row.editedIn == EditedIn::MaisOpcoes);
            shownInMore.push_back(inMore == 1);
            MoveFromDefault(row, m);
        }
        m.bbtOK.Click();
    });
    ASSERT_EQ(shownInMore.size(), std::size(kOptionRows));
    for (std::size_t i = 0; i < shownInMore.size(); ++i)
        EXPECT_EQ(HoldsDefault(kOptionRows[i], *dialog), !shownInMore[i]) << "row " << i;
}
