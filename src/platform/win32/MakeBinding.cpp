#include "platform/win32/MakeBinding.h"

#include "platform/Errors.h"
#include "platform/win32/BitButton.h"
#include "platform/win32/ChoiceBindings.h"
#include "platform/win32/InputBindings.h"
#include "platform/win32/KeyFieldBinding.h"
#include "platform/win32/ListBoxBinding.h"
#include "platform/win32/PointListBinding.h"
#include "platform/win32/TextBindings.h"

std::unique_ptr<ControlBinding> MakeBinding(const ControlDesc& desc, IDialogs& dialogs) {
    switch (desc.Kind) {
    case ControlKind::Panel:
        return std::make_unique<PanelBinding>(desc, dialogs);
    case ControlKind::GroupBox:
        return std::make_unique<GroupBoxBinding>(desc, dialogs);
    case ControlKind::Label:
        return std::make_unique<LabelBinding>(desc, dialogs);
    case ControlKind::CheckBox:
        return std::make_unique<CheckBoxBinding>(desc, dialogs);
    case ControlKind::RadioGroup:
        return std::make_unique<RadioGroupBinding>(desc, dialogs);
    case ControlKind::Edit:
        return std::make_unique<EditBinding>(desc, dialogs);
    case ControlKind::HotKey:
        return std::make_unique<HotKeyBinding>(desc, dialogs);
    case ControlKind::BitButton:
        return std::make_unique<BitButtonBinding>(desc, dialogs);
    case ControlKind::PointList:
        return MakePointListBinding(desc, dialogs);
    case ControlKind::ListBox:
        return std::make_unique<ListBoxBinding>(desc, dialogs);
    case ControlKind::KeyField:
        return std::make_unique<KeyFieldBinding>(desc, dialogs);
    }
    throw Exception("Control '" + desc.Name + "' is of no known kind");
}
