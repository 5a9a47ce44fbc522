#include "platform/win32/DialogKeys.h"

namespace {

void PressEnabled(const std::vector<std::unique_ptr<ControlBinding>>& bindings, bool ControlDesc::*role) {
    for (const auto& binding : bindings)
        if (binding && binding->Desc().*role && binding->Desc().Model && binding->Desc().Model->Enabled()) {
            binding->Press();
            return;
        }
}

} // namespace

bool PressForDialogKey(WORD id, ControlBinding* focused,
                       const std::vector<std::unique_ptr<ControlBinding>>& bindings) {
    if (id == IDCANCEL) {
        PressEnabled(bindings, &ControlDesc::Cancel);
        return true;
    }
    if (id != IDOK)
        return false;
    if (focused && (focused->Press() || focused->Desc().Kind == ControlKind::PointList))
        return true;
    PressEnabled(bindings, &ControlDesc::Default);
    return true;
}
