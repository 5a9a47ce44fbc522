#include "principal/Principal.h"

bool TfrmPrincipal::LoadOptions() { return false; }
void TfrmPrincipal::ckbIniciaWindowsClick() {}
