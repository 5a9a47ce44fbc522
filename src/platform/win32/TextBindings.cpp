#include "platform/win32/TextBindings.h"

#include "platform/FormGeometry.h"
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

int GroupBoxBinding::FitWidth() const {
    return TextExtent(Desc().Caption).cx + 2 * ScaleToDpi(7, Style().dpi);
}

void GroupBoxBinding::MirrorCaption() {
    SetWindowTextW(Frame(), Widen(Desc().Caption).c_str());
}

// The form makes the width; the height follows the text here.
void LabelBinding::Arrange(const TRect& rect) {
    TRect fitted = rect;
    if (Desc().Align == TAlign::None)
        fitted.Bottom = std::max(fitted.Bottom, fitted.Top + static_cast<int>(TextExtent(Caption()).cy));
    ControlBinding::Arrange(fitted);
}

int LabelBinding::FitWidth() const {
    return Desc().Align == TAlign::None ? static_cast<int>(TextExtent(Caption()).cx) : 0;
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
    const std::wstring caption = Widen(Caption());
    if (caption == shown_)
        return;
    const bool renamed = !shown_.empty();
    shown_ = caption;
    SetWindowTextW(Windows().front(), caption.c_str());
    // A screen reader reads out a label whose words change (the status line as a run starts or stops)
    // when it hears of the change.
    if (renamed)
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Windows().front(), OBJID_WINDOW, CHILDID_SELF);
}
