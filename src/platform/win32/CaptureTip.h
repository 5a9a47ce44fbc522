#pragma once
// The small box that follows the pointer while a point is being picked: what would be picked, and how to
// pick or cancel. The clicks fall through it to the layer beneath, and it is drawn at the DPI of the
// monitor under the pointer.
#include "platform/win32/FormFonts.h"
#include "platform/win32/MessageWindow.h"

#include <windows.h>

#include <string>

class CaptureTip final : public MessageWindow {
public:
    CaptureTip() = default;
    // Makes the box, hidden, owned by the layer it stays above. Raises Exception when it cannot.
    void Create(HWND layer);
    // Shows `text` (lines separated by '\n') beside the pointer at `pointer` (screen pixels).
    void ShowAt(POINT pointer, const std::wstring& text);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint();

    FormFonts fonts_;
    HFONT font_ = nullptr;
    int dpi_ = 96;
    std::wstring text_;
};
