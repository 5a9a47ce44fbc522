#include "principal/Principal.h"

void TfrmPrincipal::SetClickMode(const std::string&) {}
void TfrmPrincipal::RadioGroup1Click() {}
void TfrmPrincipal::Timer1Timer() {}
void TfrmPrincipal::Timer2Timer() {}
