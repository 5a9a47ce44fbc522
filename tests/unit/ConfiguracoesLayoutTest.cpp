#include "ConfiguracoesFixture.h"
#include "platform/FormGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

using namespace cfg;

namespace {

struct ConfiguracoesLayout : ::testing::Test, DialogTest {
    TfrmConfiguracoes& d = Open();
    FormLayout layout = d.Layout();

    const ControlDesc& Find(const std::string& name) const {
        auto it = std::find_if(layout.Controls.begin(), layout.Controls.end(),
                               [&](const ControlDesc& c) { return c.Name == name; });
        if (it == layout.Controls.end())
            throw std::runtime_error("no control " + name);
        return *it;
    }
};

} // namespace

TEST_F(ConfiguracoesLayout, FormIsASizableCentredDialogInTheDefaultFont) {
    EXPECT_EQ(layout.Caption, "Configurações");
    EXPECT_EQ(layout.OuterWidth, 647);
    EXPECT_EQ(layout.OuterHeight, 389);
    EXPECT_TRUE(layout.Sizable);
    EXPECT_EQ(layout.Font.Name, "MS Sans Serif");
    EXPECT_EQ(layout.Font.Size, 8);
}

TEST_F(ConfiguracoesLayout, GroupBoxesStackFromTopToBottom) {
    std::vector<std::tuple<std::string, TAlign, int>> stacked;
    for (const ControlDesc& c : layout.Controls)
        if (c.Kind == ControlKind::GroupBox && c.Parent.empty())
            stacked.emplace_back(c.Name, c.Align, c.Height);
    const std::vector<std::tuple<std::string, TAlign, int>> expected = {
        {"GroupBox1", TAlign::Top, 73},
        {"GroupBox2", TAlign::Top, 160},
        {"GroupBox3", TAlign::Top, 64},
        {"GroupBox4", TAlign::Bottom, 58},
    };
    EXPECT_EQ(stacked, expected);
}

// Every model appears once, inside a group box declared before it, and within that box's area.
TEST_F(ConfiguracoesLayout, EveryControlSitsOnceInsideItsGroupBox) {
    const std::set<const TControl*> models = {
        &d.ckbEsconder,
        &d.ckbExibir,
        &d.ckbIniciaWindows,
        &d.ckbBackgroundWindow,
        &d.RadioGroup1,
        &d.ckbFixaPonteiro,
        &d.ckbReativaClique,
        &d.edtDelayHoras,
        &d.edtDelayMinutos,
        &d.edtDelaySegundos,
        &d.edtDelayMiliSegundos,
        &d.edtLimiteCliques,
        &d.hokLeft,
        &d.hokRight,
        &d.hokCancel,
        &d.lblIntAv1,
        &d.lblIntAv2,
        &d.lblIntAv3,
        &d.lblIntAv4,
        &d.lblIntAv5,
        &d.Label1,
        &d.Label2,
        &d.Label3,
        &d.bbtConfirma,
        &d.bbtCancela,
        &d.bbtMaisOpcoes,
    };
    std::multiset<const TControl*> placed;
    std::map<std::string, const ControlDesc*> boxes;
    for (const ControlDesc& c : layout.Controls) {
        SCOPED_TRACE(c.Name);
        if (c.Kind == ControlKind::GroupBox) {
            EXPECT_EQ(c.Model, nullptr);
            boxes[c.Name] = &c;
        } else {
            placed.insert(c.Model);
        }
        if (c.Parent.empty())
            continue;
        ASSERT_TRUE(boxes.count(c.Parent)) << "parent not declared before";
        const ControlDesc& box = *boxes[c.Parent];
        EXPECT_GT(c.Width, 0);
        EXPECT_GT(c.Height, 0);
        EXPECT_LE(c.Top + c.Height, box.Height);
        EXPECT_LE(c.Left + c.Width, box.Align == TAlign::None ? box.Width : layout.OuterWidth - 16);
    }
    EXPECT_EQ(placed, std::multiset<const TControl*>(models.begin(), models.end()));
}

TEST_F(ConfiguracoesLayout, CaptionsKeepTheirAccentsAndBlanks) {
    const std::pair<const char*, const char*> cases[] = {
        {"GroupBox1", "  Configurações Gerais  "},
        {"GroupBox2", "  Opções do Mouse  "},
        {"GroupBox5", " Limite de Cliques "},
        {"GroupBox4", "  Confirma alterações  "},
        {"ckbExibir", "Exibir ao parar Execução"},
        {"ckbFixaPonteiro", "Fixar posição do ponteiro"},
        {"ckbReativaClique", "Reativar botão pressionado (a cada:)"},
        {"RadioGroup1", "  Intervalo entre Cliques  "},
        {"lblIntAv1", "Intervalo Avançado:"},
        {"lblIntAv5", "mili segundos"},
        {"Label3", "Cancela Cliques"},
    };
    for (const auto& [name, caption] : cases)
        EXPECT_EQ(Find(name).Caption, caption) << name;
    EXPECT_EQ(d.RadioGroup1.Items(), (std::vector<std::string>{"Normal (1 seg)", "Rápido (200 ms)",
                                                               "Simular botão pressionado", "Avançado"}));
}

TEST_F(ConfiguracoesLayout, OnlyFourControlsShowAHint) {
    std::map<std::string, std::string> hints;
    for (const ControlDesc& c : layout.Controls)
        if (!c.Hint.empty())
            hints[c.Name] = c.Hint;
    const std::map<std::string, std::string> expected = {
        {"ckbBackgroundWindow",
         "Permite executar o Tapwick em um programa mesmo que esteja inativo (minimizado, sem foco)"},
        {"ckbFixaPonteiro",
         "O ponteiro do mouse volta pra posição original antes de clicar.  Não funciona em BackGround."},
        {"ckbReativaClique", "Apenas para o modo \"Simular botão pressionado\". Executa um novo Clique e o "
                             "mantém pressionado a cada X tempo determinado."},
        {"edtLimiteCliques", "\"0\" = Sem Limites"},
    };
    EXPECT_EQ(hints, expected);
}

TEST_F(ConfiguracoesLayout, TabGoesThroughTheBoxesTopToBottom) {
    std::vector<std::pair<int, std::string>> focusable;
    for (const ControlDesc& c : layout.Controls)
        if (c.TabOrder >= 0)
            focusable.emplace_back(c.TabOrder, c.Name);
    std::sort(focusable.begin(), focusable.end());
    std::vector<std::string> order;
    for (const auto& entry : focusable)
        order.push_back(entry.second);
    const std::vector<std::string> expected = {
        "ckbEsconder",
        "ckbExibir",
        "ckbIniciaWindows",
        "ckbBackgroundWindow",
        "RadioGroup1",
        "ckbFixaPonteiro",
        "ckbReativaClique",
        "edtDelayHoras",
        "edtDelayMinutos",
        "edtDelaySegundos",
        "edtDelayMiliSegundos",
        "edtLimiteCliques",
        "hokLeft",
        "hokRight",
        "hokCancel",
        "bbtConfirma",
        "bbtCancela",
        "bbtMaisOpcoes",
    };
    EXPECT_EQ(order, expected);
    EXPECT_EQ(Find("bbtConfirma").Glyph, "BTNCONFIRMA");
    EXPECT_EQ(Find("bbtCancela").Glyph, "BTNCANCELA");
}

// "Mais opções..." is a button like the other two, at the right end of their box.
TEST_F(ConfiguracoesLayout, MaisOpcoesSitsAtTheRightEndOfTheConfirmationBox) {
    const ControlDesc& more = Find("bbtMaisOpcoes");
    const ControlDesc& confirma = Find("bbtConfirma");
    EXPECT_EQ(more.Kind, ControlKind::BitButton);
    EXPECT_EQ(more.Parent, "GroupBox4");
    EXPECT_EQ(more.Caption, "Mais opções...");
    EXPECT_EQ(std::tie(more.Top, more.Width, more.Height),
              std::tie(confirma.Top, confirma.Width, confirma.Height));
    const int clientWidth = 631;
    EXPECT_EQ(clientWidth - (more.Left + more.Width), confirma.Left);
}

TEST_F(ConfiguracoesLayout, StartsWithTheIntervalControlsDisabled) {
    std::set<std::string> disabled;
    for (const ControlDesc& c : layout.Controls)
        if (c.Model && !c.Model->Enabled())
            disabled.insert(c.Name);
    const std::set<std::string> expected = {
        "ckbReativaClique", "lblIntAv1",     "lblIntAv2",       "lblIntAv3",        "lblIntAv4",
        "lblIntAv5",        "edtDelayHoras", "edtDelayMinutos", "edtDelaySegundos", "edtDelayMiliSegundos"};
    EXPECT_EQ(disabled, expected);
}

// A move to a monitor of another DPI places every control again from the 96-DPI layout, in the client
// area the system's suggested rectangle leaves: each edge, nested two boxes deep or not, lands within a
// pixel of its scaled place.
TEST_F(ConfiguracoesLayout, AMoveBetweenMonitorsOfDifferentDpiScalesEveryControlWithinAPixel) {
    const int width = 631, height = 350; // the client area at 96 DPI
    const std::vector<TRect> at96 = PlaceControls(layout, width, height, 96);
    for (const int dpi : {120, 144, 192}) {
        SCOPED_TRACE(dpi);
        const double k = dpi / 96.0;
        const std::vector<TRect> moved =
            PlaceControls(layout, ScaleToDpi(width, dpi), ScaleToDpi(height, dpi), dpi);
        for (std::size_t i = 0; i < at96.size(); ++i) {
            SCOPED_TRACE(layout.Controls[i].Name);
            EXPECT_NEAR(moved[i].Left, at96[i].Left * k, 1.0);
            EXPECT_NEAR(moved[i].Top, at96[i].Top * k, 1.0);
            EXPECT_NEAR(moved[i].Right, at96[i].Right * k, 1.0);
            EXPECT_NEAR(moved[i].Bottom, at96[i].Bottom * k, 1.0);
        }
    }
}
