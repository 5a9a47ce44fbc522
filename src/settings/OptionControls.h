#pragma once
// The option controls that hold the running settings. The main window carries one set (the running
// settings), the settings dialog a twin set under the same names. Their defaults, the registry values
// they are kept in and the limits of the number fields are the option rows (settings/OptionRows.h).
#include "platform/Controls.h"
#include "settings/Language.h"

struct TOptionControls {
    TOptionControls();

    TCheckBox ckbEsconder;         // hide into the notification area when a run starts
    TCheckBox ckbExibir;           // show the main window again when a run stops
    TCheckBox ckbIniciaWindows;    // start with Windows
    TCheckBox ckbBackgroundWindow; // background mode
    TCheckBox ckbFixaPonteiro;     // fixed pointer
    TRadioGroup RadioGroup1;       // interval mode
    TCheckBox ckbReativaClique;    // hold mode: re-press after the re-press period
    TEdit edtDelayHoras;
    TEdit edtDelayMinutos;
    TEdit edtDelaySegundos;
    TEdit edtDelayMiliSegundos;
    TEdit edtLimiteCliques;
    THotKey hokLeft;
    THotKey hokRight;
    THotKey hokCancel;
    THotKey hokMiddle;                    // shortcut that starts a middle-button run
    TRadioGroup rgCliquesPorVez;          // full clicks at each event: one, two or three
    TEdit edtVariarPosicao;               // the click point varies within this many pixels
    TCheckBox ckbSoEnquantoPressionada;   // a run lasts while its hotkey's key is held
    TEdit edtVariarIntervalo;             // each click's time varies by up to this many ms either way
    TCheckBox ckbSequencia;               // a run clicks the points of lvPontos in turn
    TCheckBox ckbPontosNaJanela;          // the points lie in the client area of the run's window
    TCheckBox ckbPararNoFim;              // the run stops after the last point rather than starting over
    TPointList lvPontos;                  // the points of a sequence, in order
    TRadioGroup rgIdioma;                 // the language of every text: its items are in Language's order
    TCheckBox ckbAtalhosComModificadores; // a hotkey without a modifier also fires while one is held
    THotKey hokKey;                       // shortcut that starts a key run
    TEdit edtTecla;          // the key a key run presses: its word (settings/PressKey.h) in digits
    TEdit edtPararDepois;    // a run ends this many seconds after it started; 0: never
    TEdit edtPararMovimento; // a run ends once the user moves the pointer farther; 0: never
};

// Interval modes: the items of RadioGroup1.
namespace IntervalMode {
constexpr int Normal = 0;
constexpr int Fast = 1;
constexpr int Hold = 2;
constexpr int Advanced = 3;
} // namespace IntervalMode

// The clicks each event of a clicking run gives, from the items of rgCliquesPorVez ("Simples", "Duplo",
// "Triplo"): 1 to 3, and 1 while no item is chosen.
[[nodiscard]] int ClicksPerEvent(const TOptionControls& options);

// The language chosen in rgIdioma: Portuguese unless English is.
[[nodiscard]] Language ChosenLanguage(const TOptionControls& options);
