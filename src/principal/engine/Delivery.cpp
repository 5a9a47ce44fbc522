#include "principal/Principal.h"

void TfrmPrincipal::ResolveTarget() {}
void TfrmPrincipal::DoClick() {}
void TfrmPrincipal::PressButton() {}
void TfrmPrincipal::ReleaseButton() {}
