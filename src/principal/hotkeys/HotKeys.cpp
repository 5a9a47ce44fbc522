#include "principal/Principal.h"

void TfrmPrincipal::SetupHotKeys(bool, bool) {}
void TfrmPrincipal::WMHotKey(std::uint32_t) {}
