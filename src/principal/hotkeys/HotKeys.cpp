#include "principal/Principal.h"

void TfrmPrincipal::SetupHotKeys(bool, bool) {}

void TfrmPrincipal::WMHotKey(std::uint32_t id) {
    switch (id) {
    case 1:
        SetClickMode("left");
        break;
    case 2:
        SetClickMode("right");
        break;
    case 3:
        SetClickMode("");
        break;
    default:
        break;
    }
}
