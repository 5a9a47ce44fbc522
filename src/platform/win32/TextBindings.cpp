#include "platform/win32/TextBindings.h"

#include "platform/win32/Handles.h"
#include "platform/win32/Text.h"

#include <algorithm>

void PanelBinding::PaintBackground(HDC dc) {
    RECT r{Rect().Left, Rect().Top, Rect().Right, Rect().Bottom};
    FillRect(dc, &r, Style().backgroundBrush);
    DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
}

void GroupBoxBinding::CreateWindows(HWND parent) {
    AddWindow(parent, L"BUTTON", Desc().Caption, BS_GROUPBOX, 0, Placement::Frame);
}

void LabelBinding::Arrange(const TRect& rect) {
    TRect fitted = rect;
    if (Desc().Align == TAlign::None) {
        const std::wstring caption = Widen(label_ ? label_->Caption() : Desc().Caption);
        WindowDC dc(nullptr);
        SelectedObject font(dc.Get(), Style().font);
        SIZE text{};
        GetTextExtentPoint32W(dc.Get(), caption.c_str(), static_cast<int>(caption.size()), &text);
        fitted.Right = std::max(fitted.Right, fitted.Left + static_cast<int>(text.cx));
        fitted.Bottom = std::max(fitted.Bottom, fitted.Top + static_cast<int>(text.cy));
    }
    ControlBinding::Arrange(fitted);
}

HBRUSH LabelBinding::CtlColor(HDC dc) {
    HBRUSH brush = ControlBinding::CtlColor(dc);
    if (Desc().Transparent)
        SetBkMode(dc, TRANSPARENT);
    return brush;
}

void LabelBinding::CreateWindows(HWND parent) {
    label_ = dynamic_cast<TLabel*>(Model());
    AddWindow(parent, L"STATIC", "", SS_LEFTNOWORDWRAP | SS_NOPREFIX);
}

void LabelBinding::MirrorValue() {
    const std::wstring caption = Widen(label_ ? label_->Caption() : Desc().Caption);
    if (caption == shown_)
        return;
    shown_ = caption;
    SetWindowTextW(Windows().front(), caption.c_str());
}
