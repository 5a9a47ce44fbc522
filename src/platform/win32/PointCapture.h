#pragma once
// Picking a point of the screen: a see-through layer over every monitor takes the mouse, so nothing
// beneath is clicked, and shows a cross-hair and, beside it, what would be picked.
#include "platform/Dialogs.h"
#include "platform/Types.h"
#include "platform/win32/MessageLoop.h"

#include <optional>

// Runs until the user clicks (the left button picks the point under the pointer, the right one or Esc
// cancels), dispatching the program's other messages meanwhile. The point is in physical screen pixels,
// or with inWindow in the client coordinates of the top-level window under it. Raises Exception when the
// layer cannot be made; nothing when the program is asked to end meanwhile. The words are shown beside
// the cross-hair.
[[nodiscard]] std::optional<TPoint> PickScreenPoint(MessageLoop& loop, bool inWindow,
                                                    const CaptureWords& words);
