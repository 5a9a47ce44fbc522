// The main window's layout: the title, the three shortcuts, the three buttons and the status line.
#include "platform/LayoutBuilder.h"
#include "principal/Principal.h"
#include "settings/Texts.h"

#include <utility>

namespace {

TFont Font(int points, TColor color, bool bold = false) {
    TFont font;
    font.Size = points;
    font.Color = color;
    font.Bold = bold;
    return font;
}

} // namespace

// Only what lies inside the client area: the option controls live on as models and need no window, so
// they can neither be seen nor reached with the Tab key.
FormLayout TfrmPrincipal::Layout() {
    FormLayout layout;
    layout.Caption = kApplicationTitle;
    layout.ClientWidth = 288;
    layout.ClientHeight = 142;
    layout.Sizable = false;
    layout.MinimizeBox = true;
    layout.MaximizeBox = false;
    layout.Color = Colors::clTeal;
    // The default font is the form's: "MS Sans Serif", 8 points, clWindowText.
    LayoutBuilder add(layout);

    add.Add(ControlKind::Panel, "Panel1", "", {0, 0, 288, 142}).Align = TAlign::Client; // in the form's teal

    const auto label = [&](TLabel& model, const char* name, TBounds box, TFont font) {
        ControlDesc& desc = add.AddLabel(model, name, "Panel1", box);
        desc.Font = std::move(font);
        desc.Transparent = true;
        return &desc;
    };
    const TFont aqua = Font(8, Colors::clAqua);
    label(Label5, "Label5", {34, 8, 219, 16}, Font(10, Colors::clYellow, true));
    // The shortcuts are only shown here, disabled, out of the keyboard order; each made just after the
    // label above it, which names it.
    label(Label1, "Label1", {16, 43, 77, 13}, aqua);
    add.AddShown(ControlKind::HotKey, "hokLeft", "Panel1", {16, 64, 60, 19}, &hokLeft);
    label(Label2, "Label2", {104, 43, 62, 13}, aqua);
    add.AddShown(ControlKind::HotKey, "hokRight", "Panel1", {104, 64, 60, 19}, &hokRight);
    label(Label3, "Label3", {192, 43, 76, 13}, aqua);
    add.AddShown(ControlKind::HotKey, "hokCancel", "Panel1", {192, 64, 60, 19}, &hokCancel);
    add.Add(ControlKind::BitButton, "bbtConfiguracoes", "Panel1", {16, 96, 57, 25}, Tr(Txt::SettingsButton),
            &bbtConfiguracoes)
        .Glyph = "BTNCONF";
    add.Add(ControlKind::BitButton, "bbtSair", "Panel1", {80, 96, 57, 25}, Tr(Txt::ExitButton), &bbtSair)
        .Glyph = "BTNSAIR";
    add.Add(ControlKind::BitButton, "bbtSobre", "Panel1", {144, 96, 57, 25}, Tr(Txt::AboutButton), &bbtSobre);

    ControlDesc& status = *label(lblStatus, "lblStatus", {1, 125, 286, 16}, Font(10, Colors::clNavy));
    status.Align = TAlign::Bottom;
    status.Color = Colors::clMenuBar;
    status.Transparent = false;
    return layout;
}
