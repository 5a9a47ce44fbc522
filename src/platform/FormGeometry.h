#pragma once
// Where a form's controls go and in which order the keyboard visits them, worked out from the layout
// alone so that the window code only has to create what this says.
#include "platform/Form.h"
#include "platform/Types.h"

#include <cstddef>
#include <string>
#include <vector>

// A length of the layout (96-DPI units) in pixels at dpi, rounded to the nearest pixel.
int ScaleToDpi(int length, int dpi);

// The character height in pixels of a font at dpi, as a font height is given: negative.
int FontHeight(const TFont& font, int dpi);

// The side in pixels of the button pictures for dpi: the largest drawn size (16, 20, 24 or 32) that is not
// above 16 pixels at that DPI, so that the picture is never stretched and always fits its button.
int PictureSize(int dpi);

// The rectangle of each of layout.Controls (same order) in the client coordinates, in pixels, of a form
// at dpi whose client area is clientWidth x clientHeight pixels. A control's Left and Top count from its
// parent's top-left corner; aligned controls fill their parent's inner area: Top ones stacked downwards,
// Bottom ones upwards, then a Client one takes what is left. Edges are scaled rather than sizes, so
// controls that touch at 96 DPI touch at every DPI. A control whose parent is not in the layout raises
// Exception.
std::vector<TRect> PlaceControls(const FormLayout& layout, int clientWidth, int clientHeight, int dpi);

// Makes room for words longer than their controls: each control that is not aligned and whose words need
// more than its width (wanted, in pixels, same order as rects; 0 for no need) grows to the right, and the
// controls of the same parent beside it on its right move over just enough to keep the gap they had, up
// to `gap` pixels, their content with them. Controls whose words fit stay where they are.
void MakeRoom(const FormLayout& layout, std::vector<TRect>& rects, const std::vector<int>& wanted, int gap);

// The indices of layout.Controls in keyboard order: the children of each parent sorted by TabOrder, a
// control without one (a container, say) placed by the first TabOrder found inside it, and the content of
// a container right after the container. A label goes just before the control that follows it in the layout.
std::vector<std::size_t> TabSequence(const FormLayout& layout);

// What a screen reader calls each of layout.Controls (same order): its AccessibleName when it has one, else
// for a field (an edit, a hotkey field, a list of points or of names) the caption of the label made just
// before it; empty for a field with neither and for the other controls, which their own words name.
std::vector<std::string> AccessibleNames(const FormLayout& layout);
