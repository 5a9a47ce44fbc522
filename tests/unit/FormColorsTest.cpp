// The colours the three windows are drawn in, in the ordinary theme and under a high-contrast one.
#include "platform/FormColors.h"
#include "ConfiguracoesFixture.h"
#include "configuracoes/MaisOpcoes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace cfg;
using namespace Colors;

namespace {

std::size_t IndexOf(const FormLayout& layout, const std::string& name) {
    for (std::size_t i = 0; i < layout.Controls.size(); ++i)
        if (layout.Controls[i].Name == name)
            return i;
    ADD_FAILURE() << name << " is not in the layout";
    return 0;
}

struct FormColorsTest : ::testing::Test, DialogTest {};

} // namespace

// The main window keeps the design's teal, yellow, aqua and navy in the ordinary theme; in high contrast
// each gives way to the system colour of its place, the status line's text to the menu bar's own.
TEST_F(FormColorsTest, TheMainWindowsFixedColoursGiveWayToTheSystemsInHighContrast) {
    const FormLayout layout = principal.Layout();
    struct Case {
        const char* control;
        ControlColors ordinary;
        ControlColors highContrast;
    };
    const Case cases[] = {
        {"Label5", {clYellow, clTeal}, {clBtnText, clBtnFace}},
        {"Label1", {clAqua, clTeal}, {clBtnText, clBtnFace}},
        {"hokLeft", {clWindowText, clTeal}, {clWindowText, clBtnFace}},
        {"bbtConfiguracoes", {clWindowText, clTeal}, {clWindowText, clBtnFace}},
        {"lblStatus", {clNavy, clMenuBar}, {clMenuText, clMenuBar}},
    };
    const FormColors ordinary = ColorsOf(layout, false);
    const FormColors contrast = ColorsOf(layout, true);
    EXPECT_EQ(ordinary.background, clTeal);
    EXPECT_EQ(contrast.background, clBtnFace);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const std::size_t i = IndexOf(layout, c.control);
        EXPECT_EQ(ordinary.controls[i].text, c.ordinary.text);
        EXPECT_EQ(ordinary.controls[i].background, c.ordinary.background);
        EXPECT_EQ(contrast.controls[i].text, c.highContrast.text);
        EXPECT_EQ(contrast.controls[i].background, c.highContrast.background);
    }
}

// Whichever way the theme switches, every window is coloured for the new one alone: in high contrast no
// fixed colour is left anywhere, and back in the ordinary theme every window has the design's colours
// again. The dialogs, drawn in the system's colours already, look the same in both.
TEST_F(FormColorsTest, EveryWindowIsColouredForTheThemeItSwitchedTo) {
    TfrmConfiguracoes& settings = Open();
    TfrmMaisOpcoes more(settings, main.dialogs);
    const std::pair<const char*, std::function<FormLayout()>> windows[] = {
        {"main window", [&] { return principal.Layout(); }},
        {"Configurações", [&] { return settings.Layout(); }},
        {"Mais opções", [&] { return more.Layout(); }},
    };
    const auto fixed = [](TColor color) { return (color & clSystem) == 0; };
    for (const auto& [name, layoutOf] : windows) {
        SCOPED_TRACE(name);
        const FormLayout layout = layoutOf();
        const FormColors contrast = ColorsOf(layout, true);
        EXPECT_FALSE(fixed(contrast.background));
        for (std::size_t i = 0; i < layout.Controls.size(); ++i) {
            SCOPED_TRACE(layout.Controls[i].Name);
            EXPECT_FALSE(fixed(contrast.controls[i].text));
            EXPECT_FALSE(fixed(contrast.controls[i].background));
        }
        const FormColors ordinary = ColorsOf(layout, false);
        EXPECT_EQ(ordinary.background, layout.Color);
        for (std::size_t i = 0; i < layout.Controls.size(); ++i)
            EXPECT_EQ(ordinary.controls[i].text, layout.Controls[i].Font.Color) << layout.Controls[i].Name;
        if (layout.Color == clBtnFace) {
            EXPECT_EQ(contrast.background, ordinary.background);
            for (std::size_t i = 0; i < layout.Controls.size(); ++i)
                EXPECT_EQ(contrast.controls[i].text, ordinary.controls[i].text) << layout.Controls[i].Name;
        }
    }
}
