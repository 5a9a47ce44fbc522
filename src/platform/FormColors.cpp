#include "platform/FormColors.h"

#include <algorithm>

namespace {

bool IsSystemColor(TColor color) {
    return (color & Colors::clSystem) != 0;
}

TColor ShownBackground(TColor color, bool highContrast) {
    return highContrast && !IsSystemColor(color) ? Colors::clBtnFace : color;
}

TColor ShownText(TColor color, TColor background, bool highContrast) {
    if (!highContrast || IsSystemColor(color))
        return color;
    return background == Colors::clMenuBar ? Colors::clMenuText : Colors::clBtnText;
}

// A control's own background, unless it takes its parent's (or is a transparent label); the form's at
// the top.
TColor DesignedBackground(const FormLayout& layout, std::size_t index) {
    const auto& controls = layout.Controls;
    for (std::size_t steps = 0; steps <= controls.size() && index < controls.size(); ++steps) {
        const ControlDesc& c = controls[index];
        const bool seeThrough = c.Kind == ControlKind::Label && c.Transparent;
        if (c.Color != Colors::clDefault && !seeThrough)
            return c.Color;
        if (c.Parent.empty())
            break;
        index =
            static_cast<std::size_t>(std::find_if(controls.begin(), controls.end(),
                                                  [&](const ControlDesc& p) { return p.Name == c.Parent; }) -
                                     controls.begin());
    }
    return layout.Color;
}

} // namespace

FormColors ColorsOf(const FormLayout& layout, bool highContrast) {
    FormColors colors;
    colors.background = ShownBackground(layout.Color, highContrast);
    for (std::size_t i = 0; i < layout.Controls.size(); ++i) {
        const TColor background = ShownBackground(DesignedBackground(layout, i), highContrast);
        colors.controls.push_back(
            {ShownText(layout.Controls[i].Font.Color, background, highContrast), background});
    }
    return colors;
}
