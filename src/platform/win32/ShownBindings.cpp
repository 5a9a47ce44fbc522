#include "platform/win32/ShownBindings.h"

#include "platform/win32/Handles.h"
#include "platform/win32/Text.h"

#include <algorithm>
#include <string>

namespace {

// No window: the form paints the panel's face and its raised one-pixel bevel.
class PanelBinding : public ControlBinding {
public:
    using ControlBinding::ControlBinding;

    void PaintBackground(HDC dc) override {
        RECT r{Rect().Left, Rect().Top, Rect().Right, Rect().Bottom};
        FillRect(dc, &r, Style().backgroundBrush);
        DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
    }

protected:
    void CreateWindows(HWND) override {}
};

class GroupBoxBinding : public ControlBinding {
public:
    using ControlBinding::ControlBinding;

protected:
    void CreateWindows(HWND parent) override {
        AddWindow(parent, L"BUTTON", Desc().Caption, BS_GROUPBOX, 0, Placement::Frame);
    }
};

// The caption comes from the TLabel model when there is one, else from the layout. A label that is not
// aligned grows to its text, as a label sized to its caption does, so that a wider face or another DPI
// never cuts it off.
class LabelBinding : public ControlBinding {
public:
    using ControlBinding::ControlBinding;

    void Arrange(const TRect& rect) override {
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

    HBRUSH CtlColor(HDC dc) override {
        HBRUSH brush = ControlBinding::CtlColor(dc);
        if (Desc().Transparent)
            SetBkMode(dc, TRANSPARENT);
        return brush;
    }

protected:
    void CreateWindows(HWND parent) override {
        label_ = dynamic_cast<TLabel*>(Model());
        AddWindow(parent, L"STATIC", "", SS_LEFTNOWORDWRAP | SS_NOPREFIX);
    }

    void MirrorValue() override {
        const std::wstring caption = Widen(label_ ? label_->Caption() : Desc().Caption);
        if (caption == shown_)
            return;
        shown_ = caption;
        SetWindowTextW(Windows().front(), caption.c_str());
    }

private:
    TLabel* label_ = nullptr;
    std::wstring shown_; // what the window shows: it was created empty
};

} // namespace

std::unique_ptr<ControlBinding> MakePanelBinding(const ControlDesc& desc, IDialogs& dialogs) {
    return std::make_unique<PanelBinding>(desc, dialogs);
}

std::unique_ptr<ControlBinding> MakeGroupBoxBinding(const ControlDesc& desc, IDialogs& dialogs) {
    return std::make_unique<GroupBoxBinding>(desc, dialogs);
}

std::unique_ptr<ControlBinding> MakeLabelBinding(const ControlDesc& desc, IDialogs& dialogs) {
    return std::make_unique<LabelBinding>(desc, dialogs);
}
