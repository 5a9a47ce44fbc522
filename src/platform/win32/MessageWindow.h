#pragma once
// The base of every window the program makes for an object of its own: the class registered once for
// the process, the object taken from CreateWindowEx's creation parameter at WM_NCCREATE, and one window
// procedure that hands each message to the object and lets no exception out (a message whose handler
// failed gets the default handling).
#include <windows.h>

class MessageWindow {
public:
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;

    // The window, from WM_NCCREATE until WM_NCDESTROY; null outside.
    HWND Hwnd() const { return hwnd_; }

protected:
    MessageWindow() = default;
    // A window still there is destroyed without its object, which is already gone.
    ~MessageWindow();

    // Registers the class under its name with the shared window procedure, unless it is already there;
    // raises Exception when it cannot. lpfnWndProc, hInstance and cbSize are filled in here.
    static void RegisterClassOnce(WNDCLASSEXW windowClass, const char* what);
    // CreateWindowExW for this object; null when the window could not be made.
    HWND CreateFor(DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style, RECT bounds,
                   HWND parent);

    // Lets message reach the window also from processes of a lower integrity level, which the system's
    // filter keeps from an elevated program (the shell's broadcasts); where the system has no filter per
    // window (Vista), nothing.
    void AcceptFromLowerIntegrity(UINT message) const;

    // Every message of the window from WM_NCCREATE on; what it leaves goes to DefWindowProcW.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    LRESULT DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam) const {
        return DefWindowProcW(hwnd_, message, wParam, lParam);
    }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    HWND hwnd_ = nullptr;
};
