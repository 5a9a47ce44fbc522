#include "configuracoes/CopyOptions.h"

std::exception_ptr CopyOptionControls(const TOptionControls& from, TOptionControls& to) {
    to.ckbEsconder.SetChecked(from.ckbEsconder.Checked());
    to.ckbExibir.SetChecked(from.ckbExibir.Checked());
    std::exception_ptr entryFailure;
    try {
        to.ckbIniciaWindows.SetChecked(from.ckbIniciaWindows.Checked());
    } catch (...) {
        entryFailure = std::current_exception();
    }
    to.ckbBackgroundWindow.SetChecked(from.ckbBackgroundWindow.Checked());
    to.RadioGroup1.SetItemIndex(from.RadioGroup1.ItemIndex());
    to.ckbReativaClique.SetChecked(from.ckbReativaClique.Checked());
    to.ckbFixaPonteiro.SetChecked(from.ckbFixaPonteiro.Checked());
    to.edtDelayHoras.SetText(from.edtDelayHoras.Text());
    to.edtDelayMinutos.SetText(from.edtDelayMinutos.Text());
    to.edtDelaySegundos.SetText(from.edtDelaySegundos.Text());
    to.edtDelayMiliSegundos.SetText(from.edtDelayMiliSegundos.Text());
    to.edtLimiteCliques.SetText(from.edtLimiteCliques.Text());
    to.hokLeft.SetHotKey(from.hokLeft.HotKey());
    to.hokRight.SetHotKey(from.hokRight.HotKey());
    to.hokCancel.SetHotKey(from.hokCancel.HotKey());
    return entryFailure;
}
