#include "principal/Principal.h"

void TfrmPrincipal::FormCreate() {}
