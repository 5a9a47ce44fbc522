// The main window's construction, its controls' events and its words in the current language.
#include "principal/Principal.h"
#include "principal/engine/EngineTexts.h"
#include "settings/PressKey.h"
#include "settings/Texts.h"

TfrmPrincipal::TfrmPrincipal(TPlatform& platform)
    : platform_(platform), run_(*this, platform.desktop, platform.random, platform.timers, *this) {
    // The options the run keeps a copy of.
    RadioGroup1.OnClick = [this] { run_.OptionChanged(); };
    edtVariarIntervalo.OnChange = [this] { run_.OptionChanged(); };
    edtVariarPosicao.OnChange = [this] { run_.OptionChanged(); };
    ckbIniciaWindows.OnClick = [this] { ckbIniciaWindowsClick(); };
    rgIdioma.OnClick = [this] { rgIdiomaClick(); };
    bbtConfiguracoes.OnClick = [this] { bbtConfiguracoesClick(); };
    bbtSair.OnClick = [this] { bbtSairClick(); };
    bbtSobre.OnClick = [this] { bbtSobreClick(); };

    // The program speaks the language of its running option, which starts at its default.
    SetLanguage(ChosenLanguage(*this));
    ShowTexts();
    // The main window only shows the shortcuts; the settings dialog edits them.
    for (THotKey* field : {&hokLeft, &hokRight, &hokCancel})
        field->SetEnabled(false);
}

TfrmPrincipal::~TfrmPrincipal() = default;

void TfrmPrincipal::ShowTexts() {
    Label5.SetCaption(Tr(Txt::Version));
    Label1.SetCaption(Tr(Txt::LeftClick));
    Label2.SetCaption(Tr(Txt::RightClick));
    Label3.SetCaption(Tr(Txt::StopClicks));
    ShowStatus(run_.Kind());
}

// Everything shown from now on speaks the new language; the window's own words change at once. The
// tray menu and the about box take theirs each time they open.
void TfrmPrincipal::rgIdiomaClick() {
    SetLanguage(ChosenLanguage(*this));
    ShowTexts();
    if (HasWindow())
        Window().Retext();
}

void TfrmPrincipal::ShowStatus(RunKind kind) {
    if (kind == RunKind::Key) {
        IDesktop& desktop = platform_.desktop;
        const KeyCharacter character = [&desktop](std::uint8_t code) { return desktop.KeyCharacter(code); };
        lblStatus.SetCaption(KeyRunStatus(PressKeyName(PressKeyOf(*this), character)));
        return;
    }
    lblStatus.SetCaption(RunStatus(kind));
}
