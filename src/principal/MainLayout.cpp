#include "principal/Principal.h"

#include <utility>

namespace {

TFont Font(int height, TColor color, bool bold = false) {
    TFont font;
    font.Height = height;
    font.Color = color;
    font.Bold = bold;
    return font;
}

ControlDesc OnPanel(ControlKind kind, std::string name, int left, int top, int width, int height,
                    TControl& model) {
    return PlaceControl(kind, std::move(name), "Panel1", {left, top, width, height}, &model);
}

ControlDesc Label(std::string name, TLabel& model, int left, int top, int width, int height, TFont font) {
    ControlDesc desc = OnPanel(ControlKind::Label, std::move(name), left, top, width, height, model);
    desc.Caption = model.Caption();
    desc.Font = std::move(font);
    desc.Transparent = true;
    return desc;
}

ControlDesc Button(std::string name, TButton& model, int left, std::string caption, std::string glyph,
                   int tabOrder) {
    ControlDesc desc = OnPanel(ControlKind::BitButton, std::move(name), left, 96, 57, 25, model);
    desc.Caption = std::move(caption);
    desc.Glyph = std::move(glyph);
    desc.TabOrder = tabOrder;
    return desc;
}

} // namespace

// Only what lies inside the client area: the option controls live on as models and need no window, so
// they can neither be seen nor reached with the Tab key.
FormLayout TfrmPrincipal::Layout() {
    FormLayout layout;
    layout.Caption = "Brookvane Tapwick";
    layout.ClientWidth = 288;
    layout.ClientHeight = 142;
    layout.Sizable = false;
    layout.MinimizeBox = true;
    layout.MaximizeBox = false;
    layout.Color = Colors::clTeal;
    // The default font is the form's: "MS Sans Serif", Height -11, clWindowText.

    ControlDesc panel;
    panel.Kind = ControlKind::Panel;
    panel.Name = "Panel1";
    panel.Align = TAlign::Client;
    panel.Width = 288;
    panel.Height = 142;
    panel.Color = Colors::clDefault; // the form's teal

    const TFont aqua = Font(-11, Colors::clAqua);
    ControlDesc status = Label("lblStatus", lblStatus, 1, 125, 286, 16, Font(-13, Colors::clNavy));
    status.Align = TAlign::Bottom;
    status.Color = Colors::clMenuBar;
    status.Transparent = false;

    layout.Controls = {
        panel,
        Label("Label5", Label5, 34, 8, 219, 16, Font(-13, Colors::clYellow, true)),
        Label("Label1", Label1, 16, 43, 77, 13, aqua),
        Label("Label2", Label2, 104, 43, 62, 13, aqua),
        Label("Label3", Label3, 192, 43, 76, 13, aqua),
        OnPanel(ControlKind::HotKey, "hokLeft", 16, 64, 60, 19, hokLeft),
        OnPanel(ControlKind::HotKey, "hokRight", 104, 64, 60, 19, hokRight),
        OnPanel(ControlKind::HotKey, "hokCancel", 192, 64, 60, 19, hokCancel),
        Button("bbtConfiguracoes", bbtConfiguracoes, 16, "Conf.", "BTNCONF", 0),
        Button("bbtSair", bbtSair, 80, "Sair", "BTNSAIR", 1),
        Button("bbtSobre", bbtSobre, 144, "Sobre", "", 2),
        status,
    };
    return layout;
}
