#include "settings/OptionControls.h"

#include "settings/OptionRows.h"

TOptionControls::TOptionControls()
    : RadioGroup1({"Normal (1 seg)", "Rápido (200 ms)", "Simular botão pressionado", "Avançado"}),
      rgCliquesPorVez({"Simples", "Duplo", "Triplo"}) {
    for (const OptionRow& row : kOptionRows)
        ApplyDefault(row, *this);
}

int ClicksPerEvent(const TOptionControls& options) {
    return options.rgCliquesPorVez.ItemIndex() < 0 ? 1 : options.rgCliquesPorVez.ItemIndex() + 1;
}
