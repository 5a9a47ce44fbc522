#pragma once
// Picking a point of the screen: a see-through layer over every monitor takes the mouse and the keyboard,
// so nothing beneath is clicked, and shows a cross-hair and, beside it, what would be picked.
#include "platform/Dialogs.h"
#include "platform/Types.h"
#include "platform/win32/MessageLoop.h"

#include <windows.h>

#include <memory>
#include <optional>

class CaptureLayer;

// Whether the window is a capture's layer or the tip beside it, in this process.
[[nodiscard]] bool IsPointCaptureWindow(HWND window);

class PointCapture {
public:
    // The point is in physical screen pixels, or with inWindow in the client coordinates of the top-level
    // window under it. The words are shown beside the cross-hair.
    PointCapture(bool inWindow, const CaptureWords& words);
    ~PointCapture();
    PointCapture(const PointCapture&) = delete;
    PointCapture& operator=(const PointCapture&) = delete;

    // Puts the layer up over the whole screen, with the mouse and keyboard. Raises Exception when it
    // cannot be made.
    void Show();
    // Runs until the user picks a point (a left click, or Enter) or cancels (Esc, a right click),
    // dispatching the program's other messages meanwhile; nothing when the program is asked to end.
    // The layer is gone when it returns. Once only.
    [[nodiscard]] std::optional<TPoint> Run(MessageLoop& loop);

private:
    std::unique_ptr<CaptureLayer> layer_;
};
