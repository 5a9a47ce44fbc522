#pragma once
// Writes a form's layout control by control, in the 96-DPI units the layouts are designed in. Controls
// that take the keyboard get their tab order in the order they are added.
#include "platform/Form.h"

#include <string>

// A frame's caption without the blanks that pad it on the frame, as the name of what it holds.
std::string Unpadded(const std::string& caption);

class LayoutBuilder {
public:
    explicit LayoutBuilder(FormLayout& layout) : layout_(layout) {}

    ControlDesc& Add(ControlKind kind, std::string name, std::string parent, TBounds box,
                     std::string caption = {}, TControl* model = nullptr);
    // A control that only shows its value: it stays out of the keyboard order.
    ControlDesc& AddShown(ControlKind kind, std::string name, std::string parent, TBounds box,
                          TControl* model);
    // A label whose caption is its model's.
    ControlDesc& AddLabel(TLabel& label, std::string name, std::string parent, TBounds box);
    ControlDesc& AddGroupBox(std::string name, std::string parent, TBounds box, std::string caption,
                             TAlign align = TAlign::None);

private:
    FormLayout& layout_;
    int nextTab_ = 0;
};
