#pragma once
// The real window of a form, of one window class for every form. The window builds the form's controls from
// its layout, routes the children's notifications to their bindings, and gives every other message to the
// form first.
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/FormColors.h"
#include "platform/win32/AccessibleAnnotations.h"
#include "platform/win32/ControlBindings.h"
#include "platform/win32/FormFonts.h"
#include "platform/win32/FormHints.h"
#include "platform/win32/Handles.h"
#include "platform/win32/MessageWindow.h"
#include "platform/win32/TaskbarButton.h"

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class FormWindow final : public IFormWindow, public MessageWindow {
public:
    FormWindow(TForm& form, IDialogs& dialogs);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // Builds the window, hidden, with its controls from the form's layout, owned by owner when there is
    // one, and attaches it to the form. It opens centred over its owner on the owner's monitor (the main
    // window on the primary monitor), within that monitor's work area, its title bar always on it.
    void Create(HWND owner);
    // Shows the window and activates it.
    void Show();
    // Destroys the window; the form's FormDestroy runs.
    void Destroy();

    // What a close request does: end the program, or a modal loop.
    std::function<void()> OnClose;

    // The main window's taskbar button, which owns it: it shows, hides and minimizes with the window.
    void SetTaskbarButton(TaskbarButton* button) { taskbar_ = button; }

    // The application icon: on the taskbar button always, in the title bar until the window has an icon
    // of its own.
    void ShowApplicationIcon(HICON big, HICON small);

    // Whether a window is a form's own (where Tab moves the focus).
    static bool IsFormWindow(HWND window);

    WindowHandle Handle() override;
    bool Visible() override;
    void SetVisible(bool visible) override;
    void SetFocus() override;
    void SetIcon(IconHandle icon) override;
    void Close() override;
    void Retext() override;

private:
    static void RegisterWindowClass();
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    SIZE OuterSize(DWORD style) const;
    void BuildControls();
    ControlStyle StyleOf(std::size_t index);
    void ChangeDpi(int dpi, const RECT& suggested);
    void ArrangeControls();
    void Recolor();
    void AddHints();
    void NameFields();
    void PaintBackground(HDC dc);
    void RestoreFocus();
    ControlBinding* BindingOf(HWND child) const;
    HBRUSH Brush(COLORREF color);

    TForm& form_;
    IDialogs& dialogs_;
    bool attached_ = false;
    FormLayout layout_;
    FormColors colors_;
    int dpi_ = DesignDpi;                                   // the window's pixels per inch
    std::vector<std::size_t> order_;                        // layout_.Controls in keyboard order
    std::vector<std::unique_ptr<ControlBinding>> bindings_; // same order as layout_.Controls
    FormFonts fonts_;
    std::map<COLORREF, OwnedBrush> brushes_;
    FormHints hints_;
    AccessibleAnnotations names_;
    HWND lastFocus_ = nullptr;
    bool ownIcon_ = false;
    UINT taskbarCreated_ = 0;
    TaskbarButton* taskbar_ = nullptr;
};
