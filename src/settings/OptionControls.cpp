#include "settings/OptionControls.h"

TOptionControls::TOptionControls()
    : RadioGroup1({"Normal (1 seg)", "Rápido (200 ms)", "Simular botão pressionado", "Avançado"}) {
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
}
