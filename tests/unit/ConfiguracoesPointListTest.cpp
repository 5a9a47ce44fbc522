// The list of a click sequence in "Mais opções": "Capturar", "Remover", "Subir", "Descer", the fields that
// edit the selected row, and what OK and "Confirma" keep of it.
#include "ConfiguracoesFixture.h"
#include "configuracoes/MaisOpcoes.h"
#include "fakes/RegistryNames.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace cfg;

namespace {

using Points = std::vector<TListPoint>;

const Points kThree = {{10, 20, 1}, {-30, 40, 2}, {50, -60, 3}};

// The buttons that act on the selected row, as enabled now: "Remover", "Subir", "Descer".
struct RowButtons {
    bool remove, up, down;
    bool operator==(const RowButtons&) const = default;
};

RowButtons EnabledRowButtons(const TfrmMaisOpcoes& m) {
    return {m.bbtRemover.Enabled(), m.bbtSubir.Enabled(), m.bbtDescer.Enabled()};
}

// The fields beside the list: their texts, and whether they can be edited.
struct Fields {
    std::string x, y, clicks;
    bool enabled;
    bool operator==(const Fields&) const = default;
};

Fields ShownFields(const TfrmMaisOpcoes& m) {
    return {m.edtPontoX.Text(), m.edtPontoY.Text(), m.edtPontoCliques.Text(),
            m.edtPontoX.Enabled() && m.edtPontoY.Enabled() && m.edtPontoCliques.Enabled()};
}

struct PointListTest : ::testing::Test, DialogTest {
    // Opens the settings dialog with `points` in the running options, then "Mais opções" over it, where
    // `user` acts.
    void OpenMore(const Points& points, const std::function<void(TfrmMaisOpcoes&)>& user) {
        principal.lvPontos.SetPoints(points);
        Open();
        main.dialogs.whileModal = [&](TForm& form) { user(dynamic_cast<TfrmMaisOpcoes&>(form)); };
        dialog->bbtMaisOpcoes.Click();
        main.dialogs.whileModal = nullptr;
    }
};

} // namespace

// A picked point gets one click, goes after the selected row (or at the end) and is selected; Esc adds
// nothing and leaves the selection where it was.
TEST_F(PointListTest, CapturarAddsThePickedPointAfterTheSelectedRow) {
    struct Case {
        const char* what;
        Points before;
        int selected;
        std::optional<TPoint> picked;
        Points after;
        int selectedAfter;
    };
    const Case cases[] = {
        {"into an empty list", {}, -1, TPoint{7, 8}, {{7, 8, 1}}, 0},
        {"after the first row",
         kThree,
         0,
         TPoint{7, 8},
         {{10, 20, 1}, {7, 8, 1}, {-30, 40, 2}, {50, -60, 3}},
         1},
        {"after the last row",
         kThree,
         2,
         TPoint{7, 8},
         {{10, 20, 1}, {-30, 40, 2}, {50, -60, 3}, {7, 8, 1}},
         3},
        {"no row selected: at the end",
         kThree,
         -1,
         TPoint{-1900, -5},
         {{10, 20, 1}, {-30, 40, 2}, {50, -60, 3}, {-1900, -5, 1}},
         3},
        {"beyond the stored range: at its edge", {}, -1, TPoint{40000, -40000}, {{32767, -32768, 1}}, 0},
        {"Esc", kThree, 1, std::nullopt, kThree, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        main.dialogs.captures.clear();
        main.dialogs.pickedPoints = {c.picked};
        Points after;
        int selectedAfter = -2;
        const TForm* more = nullptr;
        Fields fields{};
        OpenMore(c.before, [&](TfrmMaisOpcoes& m) {
            more = &m;
            m.lvPontos.Select(c.selected);
            m.bbtCapturar.Click();
            after = m.lvPontos.Points();
            selectedAfter = m.lvPontos.ItemIndex();
            fields = ShownFields(m);
        });
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(selectedAfter, c.selectedAfter);
        const TListPoint& shown = c.after[static_cast<std::size_t>(c.selectedAfter)];
        EXPECT_EQ(fields, (Fields{std::to_string(shown.X), std::to_string(shown.Y),
                                  std::to_string(shown.Clicks), true}));
        ASSERT_EQ(main.dialogs.captures.size(), 1u);
        EXPECT_EQ(main.dialogs.captures[0].form, more); // the form whose dialogs are hidden meanwhile
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(PointListTest, CapturarAsksForWindowPointsWhenTheListIsRelativeToTheWindow) {
    main.dialogs.pickedPoints = {TPoint{1, 2}, TPoint{3, 4}};
    OpenMore({}, [](TfrmMaisOpcoes& m) {
        m.bbtCapturar.Click();
        m.ckbPontosNaJanela.SetChecked(true);
        m.bbtCapturar.Click();
    });
    ASSERT_EQ(main.dialogs.captures.size(), 2u);
    EXPECT_FALSE(main.dialogs.captures[0].inWindow);
    EXPECT_TRUE(main.dialogs.captures[1].inWindow);
    EXPECT_EQ(main.dialogs.captures[0].words.coordinates, "Tela");
    EXPECT_EQ(main.dialogs.captures[1].words.coordinates, "Janela");
    EXPECT_EQ(main.dialogs.captures[1].words.instruction,
              "Clique no ponto a acrescentar — Esc ou o botão direito cancela");
}

TEST_F(PointListTest, CapturarRefusesAHundredAndFirstPoint) {
    main.dialogs.pickedPoints = {TPoint{1, 2}};
    std::size_t count = 0;
    OpenMore(Points(100, TListPoint{5, 5, 1}), [&](TfrmMaisOpcoes& m) {
        m.bbtCapturar.Click();
        count = m.lvPontos.Points().size();
    });
    EXPECT_EQ(count, 100u);
    EXPECT_TRUE(main.dialogs.captures.empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{"A lista já tem o máximo de 100 pontos!"});
}

// Each button acts on the selected row, which the selection follows; a button that cannot act is disabled
// and its click does nothing.
TEST_F(PointListTest, RemoverSubirDescerActOnTheSelectedRow) {
    const TListPoint a = kThree[0], b = kThree[1], c = kThree[2];
    enum Button { None, Remover, Subir, Descer };
    struct Case {
        Points before;
        int selected;
        Button button;
        Points after;
        int selectedAfter;
        RowButtons enabled; // after the click
    };
    const Case cases[] = {
        {kThree, -1, None, kThree, -1, {false, false, false}},
        {kThree, 0, None, kThree, 0, {true, false, true}},
        {kThree, 1, None, kThree, 1, {true, true, true}},
        {kThree, 2, None, kThree, 2, {true, true, false}},
        {kThree, 0, Subir, kThree, 0, {true, false, true}},
        {kThree, 2, Descer, kThree, 2, {true, true, false}},
        {kThree, 0, Descer, {b, a, c}, 1, {true, true, true}},
        {kThree, 2, Subir, {a, c, b}, 1, {true, true, true}},
        {kThree, 1, Remover, {a, c}, 1, {true, true, false}},
        {kThree, 2, Remover, {a, b}, 1, {true, true, false}},
        {{a}, 0, Remover, {}, -1, {false, false, false}},
        {kThree, -1, Remover, kThree, -1, {false, false, false}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "row " << k.selected << ", button " << k.button);
        Points after;
        int selectedAfter = -2;
        RowButtons enabled{};
        OpenMore(k.before, [&](TfrmMaisOpcoes& m) {
            m.lvPontos.Select(k.selected);
            TButton* buttons[] = {nullptr, &m.bbtRemover, &m.bbtSubir, &m.bbtDescer};
            if (buttons[k.button])
                buttons[k.button]->Click();
            after = m.lvPontos.Points();
            selectedAfter = m.lvPontos.ItemIndex();
            enabled = EnabledRowButtons(m);
        });
        EXPECT_EQ(after, k.after);
        EXPECT_EQ(selectedAfter, k.selectedAfter);
        EXPECT_EQ(enabled, k.enabled);
    }
}

// The fields show the selected row, and what is typed there changes that row once it is a number the
// field takes; a number past the field's ends is told and replaced, as in the other number fields.
TEST_F(PointListTest, FieldsEditTheSelectedRow) {
    std::vector<Fields> shown;
    Points after;
    OpenMore(kThree, [&](TfrmMaisOpcoes& m) {
        shown.push_back(ShownFields(m)); // opened with no row selected
        m.lvPontos.Select(1);
        shown.push_back(ShownFields(m));
        m.edtPontoX.SetText("-");
        m.edtPontoX.SetText("-1250");
        m.edtPontoY.SetText("40000");
        m.edtPontoCliques.SetText("0");
        m.lvPontos.Select(2);
        m.edtPontoCliques.SetText("10000");
        m.edtPontoY.SetText("-32769");
        shown.push_back(ShownFields(m));
        after = m.lvPontos.Points();
    });
    EXPECT_EQ(shown, (std::vector<Fields>{
                         {"", "", "", false}, {"-30", "40", "2", true}, {"50", "-32768", "9999", true}}));
    EXPECT_EQ(after, (Points{{10, 20, 1}, {-1250, 32767, 1}, {50, -32768, 9999}}));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Valor máximo disponivel é 32.767 pixels!",
                                                    "Valor mínimo disponivel é 1 clique!",
                                                    "Valor máximo disponivel é 9.999 cliques!",
                                                    "Valor mínimo disponivel é -32.768 pixels!"}));
}

// Only digits can be typed, and one minus in a coordinate; a field left empty or holding a minus alone
// takes its least accepted text.
TEST_F(PointListTest, FieldsTakeWhatTheirRowCanHold) {
    OpenMore(kThree, [&](TfrmMaisOpcoes& m) {
        m.lvPontos.Select(1);
        EXPECT_EQ(m.edtPontoX.MaxLength, 6);
        EXPECT_EQ(m.edtPontoCliques.MaxLength, 4);
        struct Typed {
            TEdit& field;
            char key;
            bool passes;
        };
        for (const Typed& t : {Typed{m.edtPontoY, '-', true}, Typed{m.edtPontoX, '-', false},
                               Typed{m.edtPontoX, '7', true}, Typed{m.edtPontoX, 'a', false},
                               Typed{m.edtPontoX, '\b', true}, Typed{m.edtPontoCliques, '-', false}}) {
            SCOPED_TRACE(t.key);
            EXPECT_EQ(t.field.KeyPress(t.key) != 0, t.passes);
        }
        m.edtPontoX.SetText("-");
        m.edtPontoX.Exit();
        m.edtPontoCliques.SetText("");
        m.edtPontoCliques.Exit();
        EXPECT_EQ(ShownFields(m), (Fields{"0", "40", "1", true}));
        EXPECT_EQ(m.lvPontos.Points()[1], (TListPoint{0, 40, 1}));
        EXPECT_THROW(m.edtPontoY.SetText("1-2"), EConvertError); // pasted: checked as it lands
        EXPECT_EQ(m.lvPontos.Points()[1], (TListPoint{0, 40, 1}));
    });
    EXPECT_TRUE(Messages().empty());
}

// The list goes to the running options and the registry as the other options do: on OK, then "Confirma".
TEST_F(PointListTest, OkAndConfirmaKeepTheList) {
    main.dialogs.pickedPoints = {TPoint{-300, 45}};
    OpenMore({{120, 80, 1}}, [](TfrmMaisOpcoes& m) {
        m.ckbSequencia.SetChecked(true);
        m.bbtCapturar.Click();
        m.edtPontoCliques.SetText("2");
        m.bbtOK.Click();
    });
    EXPECT_EQ(principal.lvPontos.Points(), (Points{{120, 80, 1}}));
    dialog->bbtConfirma.Click();
    EXPECT_EQ(principal.lvPontos.Points(), (Points{{120, 80, 1}, {-300, 45, 2}}));
    EXPECT_TRUE(principal.ckbSequencia.Checked());
    const RegValue* stored = main.registry.Get(HKCU, kSlot1Key, "Points");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(std::string(stored->data.begin(), stored->data.end()),
              std::string("120,80,1;-300,45,2") + '\0');
    EXPECT_TRUE(Messages().empty());
}

// "Adicionar" types a point in rather than picking it: (0, 0) with one click after the selected row (or
// at the end), selected, with the focus in X to type over it; a full list takes none.
TEST_F(PointListTest, AddPutsAZeroPointAfterTheSelectionWithTheFocusInX) {
    struct Case {
        int selected;
        Points expected;
        int index;
    };
    const Case cases[] = {
        {0, {{10, 20, 1}, {0, 0, 1}, {-30, 40, 2}, {50, -60, 3}}, 1},
        {-1, {{10, 20, 1}, {-30, 40, 2}, {50, -60, 3}, {0, 0, 1}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        OpenMore(kThree, [&](TfrmMaisOpcoes& m) {
            FocusProbe x;
            m.edtPontoX.Bind(&x);
            m.lvPontos.Select(c.selected);
            m.bbtAdicionar.Click();
            EXPECT_EQ(m.lvPontos.Points(), c.expected);
            EXPECT_EQ(m.lvPontos.ItemIndex(), c.index);
            EXPECT_EQ(ShownFields(m), (Fields{"0", "0", "1", true}));
            EXPECT_EQ(x.focusCalls, 1);
            m.edtPontoX.Bind(nullptr);
        });
    }
    Points full(100, TListPoint{1, 1, 1});
    OpenMore(full, [&](TfrmMaisOpcoes& m) {
        m.bbtAdicionar.Click();
        EXPECT_EQ(m.lvPontos.Points().size(), 100u);
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{"A lista já tem o máximo de 100 pontos!"});
}

// Delete, Ctrl+Up and Ctrl+Down in the list do what "Remover", "Subir" and "Descer" do, and nothing where
// those can do nothing. A button that its own click disables hands the focus to the list.
TEST_F(PointListTest, TheListsKeysMoveAndRemoveRowsAndTheFocusNeverFallsOnADisabledButton) {
    struct Case {
        const char* name;
        int selected;
        std::function<void(TfrmMaisOpcoes&)> act;
        Points expected;
        int index;
        int listFocus;
    };
    const Case cases[] = {
        {"Delete",
         1,
         [](TfrmMaisOpcoes& m) { m.lvPontos.KeyDown(TListKey::Delete); },
         {{10, 20, 1}, {50, -60, 3}},
         1,
         0},
        {"Ctrl+Up",
         2,
         [](TfrmMaisOpcoes& m) { m.lvPontos.KeyDown(TListKey::MoveUp); },
         {{10, 20, 1}, {50, -60, 3}, {-30, 40, 2}},
         1,
         0},
        {"Ctrl+Down",
         0,
         [](TfrmMaisOpcoes& m) { m.lvPontos.KeyDown(TListKey::MoveDown); },
         {{-30, 40, 2}, {10, 20, 1}, {50, -60, 3}},
         1,
         0},
        {"Ctrl+Up on the top row", 0, [](TfrmMaisOpcoes& m) { m.lvPontos.KeyDown(TListKey::MoveUp); }, kThree,
         0, 0},
        {"Delete with no row selected", -1, [](TfrmMaisOpcoes& m) { m.lvPontos.KeyDown(TListKey::Delete); },
         kThree, -1, 0},
        {"Subir onto the top row",
         1,
         [](TfrmMaisOpcoes& m) { m.bbtSubir.Click(); },
         {{-30, 40, 2}, {10, 20, 1}, {50, -60, 3}},
         0,
         1},
        {"Descer onto the last row",
         1,
         [](TfrmMaisOpcoes& m) { m.bbtDescer.Click(); },
         {{10, 20, 1}, {50, -60, 3}, {-30, 40, 2}},
         2,
         1},
        {"Subir that stays enabled",
         2,
         [](TfrmMaisOpcoes& m) { m.bbtSubir.Click(); },
         {{10, 20, 1}, {50, -60, 3}, {-30, 40, 2}},
         1,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenMore(kThree, [&](TfrmMaisOpcoes& m) {
            FocusProbe list;
            m.lvPontos.Bind(&list);
            m.lvPontos.Select(c.selected);
            c.act(m);
            EXPECT_EQ(m.lvPontos.Points(), c.expected);
            EXPECT_EQ(m.lvPontos.ItemIndex(), c.index);
            EXPECT_EQ(list.focusCalls, c.listFocus);
            m.lvPontos.Bind(nullptr);
        });
    }
    // "Remover" on the last row left empties the list and disables itself.
    OpenMore({{5, 5, 1}}, [&](TfrmMaisOpcoes& m) {
        FocusProbe list;
        m.lvPontos.Bind(&list);
        m.lvPontos.Select(0);
        m.bbtRemover.Click();
        EXPECT_TRUE(m.lvPontos.Points().empty());
        EXPECT_FALSE(m.bbtRemover.Enabled());
        EXPECT_EQ(list.focusCalls, 1);
        m.lvPontos.Bind(nullptr);
    });
}
