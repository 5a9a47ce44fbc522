#pragma once
// The program's button on the taskbar. It belongs to a window of its own, which owns the main window
// and never shows on the screen: the taskbar's Close then reaches the program as a close request from
// outside, which ends it, while the main window's close box only hides it. The button comes and goes
// with the main window and, while the program is minimized, stands for it alone.
#include "platform/win32/MessageWindow.h"

#include <windows.h>

#include <string>
#include <vector>

class TaskbarButton final : public MessageWindow {
public:
    // Raises Exception when the window cannot be made.
    explicit TaskbarButton(const std::string& title);
    TaskbarButton(const TaskbarButton&) = delete;
    TaskbarButton& operator=(const TaskbarButton&) = delete;

    // The window whose close requests the button hands on and that it activates when it is clicked.
    void SetMainWindow(HWND main) { main_ = main; }

    // Shows the button, restoring the program with every window the minimize hid if it was minimized,
    // without activating anything.
    void Show();
    void Hide();
    // Minimizes the program: the main window and the windows it owns go, the button stays.
    void Minimize();
    bool Minimized() const;
    void SetIcons(HICON big, HICON small);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowMinimizedWindows();
    void ActivateMain();

    HWND main_ = nullptr;
    std::vector<HWND> minimizedWindows_; // what the last minimize hid, topmost first
};
