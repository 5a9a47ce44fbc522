#include "settings/OptionControls.h"

TOptionControls::TOptionControls()
    : RadioGroup1({"Normal (1 seg)", "Rápido (200 ms)", "Simular botão pressionado", "Avançado"}),
      rgCliquesPorVez({"Simples", "Duplo", "Triplo"}) {
    RadioGroup1.SetItemIndex(IntervalMode::Normal);
    for (TEdit* edit :
         {&edtDelayHoras, &edtDelayMinutos, &edtDelaySegundos, &edtDelayMiliSegundos, &edtLimiteCliques})
        edit->SetText("0");
    edtDelayHoras.MaxLength = 3;
    edtDelayMinutos.MaxLength = 2;
    edtDelaySegundos.MaxLength = 2;
    edtDelayMiliSegundos.MaxLength = 4;
    hokLeft.SetHotKey(119);   // F8
    hokRight.SetHotKey(120);  // F9
    hokCancel.SetHotKey(121); // F10
    rgCliquesPorVez.SetItemIndex(0);
    edtVariarPosicao.SetText("0");
    edtVariarPosicao.MaxLength = 3;
}

int ClicksPerEvent(const TOptionControls& options) {
    return options.rgCliquesPorVez.ItemIndex() < 0 ? 1 : options.rgCliquesPorVez.ItemIndex() + 1;
}
