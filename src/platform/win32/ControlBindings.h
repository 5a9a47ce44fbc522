#pragma once
// The child windows of a form's controls, each bound to its control model: a program write to the model
// is mirrored into the windows without their own notification raising the model's event again, and user
// input goes through the model's setter, so the model's event rules hold whoever changes the value.
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Form.h"

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

// How a control looks, as the form worked it out from the layout.
struct ControlStyle {
    HFONT font = nullptr;
    COLORREF text = 0;
    COLORREF background = 0; // what shows under the control (its own colour, or its parent's)
    HBRUSH backgroundBrush = nullptr;
    int dpi = DesignDpi; // the form's pixels per inch
};

class ControlBinding : public IControlView {
public:
    ControlBinding(const ControlDesc& desc, IDialogs& dialogs);
    ~ControlBinding() override;
    ControlBinding(const ControlBinding&) = delete;
    ControlBinding& operator=(const ControlBinding&) = delete;

    // Creates the control's windows as children of parent, mirrors the model into them and binds it.
    void Create(HWND parent, const TRect& rect, const ControlStyle& style);
    // Places the windows at rect (client coordinates of the form).
    virtual void Arrange(const TRect& rect);
    // Takes the look the form worked out for a new DPI; the form places the windows again after.
    void Restyle(const ControlStyle& style);
    // Shows the layout's new words for the control (its caption and hint); the form places the windows
    // again after.
    void SetTexts(const ControlDesc& fresh);
    // The width in pixels the control's words need in its font, with what the system draws beside them;
    // 0 when its words do not decide its width.
    virtual int FitWidth() const { return 0; }
    const TRect& Rect() const { return rect_; }
    const ControlDesc& Desc() const { return desc_; }

    // The windows that take part in the keyboard order, in that order.
    const std::vector<HWND>& Windows() const { return windows_; }
    // A window drawn around the others, which must lie beneath them; null when there is none.
    HWND Frame() const { return frame_; }
    bool Owns(HWND window) const;

    // A notification (the WM_COMMAND code) from one of its windows.
    virtual void Command(HWND from, UINT code);
    // A WM_NOTIFY from one of its windows; false leaves it to the default handling.
    virtual bool Notify(const NMHDR& header, LRESULT& result);
    // Draws an owner-drawn window; false when the control draws itself.
    virtual bool DrawItem(const DRAWITEMSTRUCT& item);
    // Prepares dc for a WM_CTLCOLOR* message and returns the background brush; null leaves it to the system.
    virtual HBRUSH CtlColor(HDC dc);
    // Paints what the control puts on the form's own surface (a panel has no window of its own).
    virtual void PaintBackground(HDC dc);
    // Clicks a push button as the user would; false for every other control.
    virtual bool Press();

    void Refresh() override;
    void Focus() override;

protected:
    virtual void CreateWindows(HWND parent) = 0;
    // Measures again what depends on the font or the DPI, when the style has changed.
    virtual void StyleChanged() {}
    // Mirrors the model's value into the windows; the enabled state is already done.
    virtual void MirrorValue() {}
    // Shows the caption (Desc().Caption, or the model's words) in the windows.
    virtual void MirrorCaption() {}
    // The window to give the keyboard focus.
    virtual HWND FocusWindow() const;

    // Where a new window stands: on its own (it starts a group of the arrow keys), as a frame (drawn
    // beneath the others) or as the next member of the group of the window before it (a radio button).
    enum class Placement { Alone, Frame, GroupMember };
    // A child window of parent with the control's font.
    HWND AddWindow(HWND parent, const wchar_t* className, const std::string& text, DWORD style,
                   DWORD exStyle = 0, Placement placement = Placement::Alone);
    // WS_TABSTOP when the control takes part in the keyboard order.
    DWORD TabStop() const { return desc_.TabOrder >= 0 ? WS_TABSTOP : 0; }
    // True while the model is being mirrored: the windows' own notifications are not user input then.
    bool Mirroring() const { return mirroring_; }
    const ControlStyle& Style() const { return style_; }
    // The extent of a text (UTF-8) in the control's font.
    SIZE TextExtent(const std::string& text) const;
    // What the system draws before a check box's or radio button's words: the box and a gap of half a digit.
    int CheckMarkWidth() const;
    IDialogs& Dialogs() const { return dialogs_; }
    TControl* Model() const { return desc_.Model; }

private:
    static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);

    ControlDesc desc_;
    IDialogs& dialogs_;
    ControlStyle style_;
    TRect rect_;
    std::vector<HWND> windows_;
    HWND frame_ = nullptr;
    bool created_ = false;
    bool mirroring_ = false;
};

// The model of a control as the kind it must be; raises Exception naming the control when it is not.
template <class M> M& ModelOf(const ControlDesc& desc) {
    if (auto* model = dynamic_cast<M*>(desc.Model))
        return *model;
    throw Exception("Control '" + desc.Name + "' has no model of its kind");
}

// The window's text, in UTF-8.
std::string WindowText(HWND window);
