#pragma once
// A set of options in which every option a profile holds is away from its default, with the texts and
// points that are easy to lose on the way: an empty delay field and negative coordinates.
#include "settings/OptionControls.h"
#include "settings/OptionRows.h"

#include <gtest/gtest.h>

inline void SetEveryProfileOption(TOptionControls& o) {
    o.ckbBackgroundWindow.SetChecked(true);
    o.RadioGroup1.SetItemIndex(IntervalMode::Advanced);
    o.ckbReativaClique.SetChecked(true);
    o.ckbFixaPonteiro.SetChecked(true);
    o.edtDelayHoras.SetText("");
    o.edtDelayMinutos.SetText("7");
    o.edtDelaySegundos.SetText("8");
    o.edtDelayMiliSegundos.SetText("250");
    o.edtLimiteCliques.SetText("40");
    o.rgCliquesPorVez.SetItemIndex(2);
    o.edtVariarIntervalo.SetText("15");
    o.edtVariarPosicao.SetText("9");
    o.ckbSoEnquantoPressionada.SetChecked(true);
    o.ckbSequencia.SetChecked(true);
    o.ckbPontosNaJanela.SetChecked(true);
    o.ckbPararNoFim.SetChecked(true);
    o.lvPontos.SetPoints({{-300, -45, 2}, {120, 80, 1}, {0, -1, 9999}});
    o.edtTecla.SetText("8267"); // Shift+K
    o.edtPararDepois.SetText("30");
    o.edtPararMovimento.SetText("12");
    // A profile option added later needs a value here, or its round trip goes untested.
    for (const OptionRow& row : kOptionRows) {
        if (row.inProfile) {
            EXPECT_FALSE(HoldsDefault(row, o)) << row.stored.name << " holds its default";
        }
    }
}
