#include "platform/LayoutBuilder.h"

#include <utility>

namespace {
bool TakesFocus(ControlKind kind) {
    return kind != ControlKind::Label && kind != ControlKind::GroupBox && kind != ControlKind::Panel;
}
} // namespace

std::string Unpadded(const std::string& caption) {
    const auto first = caption.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return caption.substr(first, caption.find_last_not_of(' ') - first + 1);
}

ControlDesc& LayoutBuilder::Add(ControlKind kind, std::string name, std::string parent, TBounds box,
                                std::string caption, TControl* model) {
    ControlDesc& desc = AddShown(kind, std::move(name), std::move(parent), box, model);
    desc.Caption = std::move(caption);
    if (TakesFocus(kind))
        desc.TabOrder = nextTab_++;
    return desc;
}

ControlDesc& LayoutBuilder::AddShown(ControlKind kind, std::string name, std::string parent, TBounds box,
                                     TControl* model) {
    return layout_.Controls.emplace_back(PlaceControl(kind, std::move(name), std::move(parent), box, model));
}

ControlDesc& LayoutBuilder::AddLabel(TLabel& label, std::string name, std::string parent, TBounds box) {
    return Add(ControlKind::Label, std::move(name), std::move(parent), box, label.Caption(), &label);
}

ControlDesc& LayoutBuilder::AddGroupBox(std::string name, std::string parent, TBounds box,
                                        std::string caption, TAlign align) {
    ControlDesc& desc =
        Add(ControlKind::GroupBox, std::move(name), std::move(parent), box, std::move(caption));
    desc.Align = align;
    return desc;
}
