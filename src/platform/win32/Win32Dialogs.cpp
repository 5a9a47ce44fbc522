#include "platform/win32/Win32Dialogs.h"

#include "platform/win32/FormWindow.h"
#include "platform/win32/Handles.h"
#include "platform/win32/PointCapture.h"
#include "platform/win32/SystemLibrary.h"
#include "platform/win32/Text.h"
#include "platform/win32/Win32Application.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

namespace {

// Keeps a window disabled for as long as the scope lasts, when it was enabled.
class DisabledWindow {
public:
    explicit DisabledWindow(HWND window) : window_(window && IsWindowEnabled(window) ? window : nullptr) {
        if (window_)
            EnableWindow(window_, FALSE);
    }
    DisabledWindow(const DisabledWindow&) = delete;
    DisabledWindow& operator=(const DisabledWindow&) = delete;
    ~DisabledWindow() {
        if (window_)
            EnableWindow(window_, TRUE);
    }

private:
    HWND window_;
};

// Hides a form's window and the forms' windows that own it, up to the main window, for as long as the
// scope lasts; then shows them again with the first one active.
class HiddenForms {
public:
    HiddenForms(HWND form, HWND mainWindow) {
        for (HWND window = form; window && window != mainWindow && FormWindow::IsFormWindow(window);
             window = GetWindow(window, GW_OWNER)) {
            if (IsWindowVisible(window)) {
                hidden_.push_back(window);
                ShowWindow(window, SW_HIDE);
            }
        }
    }
    HiddenForms(const HiddenForms&) = delete;
    HiddenForms& operator=(const HiddenForms&) = delete;
    ~HiddenForms() {
        for (auto window = hidden_.rbegin(); window != hidden_.rend(); ++window)
            ShowWindow(*window, SW_SHOWNA);
        if (!hidden_.empty())
            SetForegroundWindow(hidden_.front());
    }

private:
    std::vector<HWND> hidden_; // the form first, its owners after it
};

} // namespace

std::wstring MessageBoxText(const std::string& utf8) {
    const std::wstring wide = Widen(utf8);
    std::wstring out;
    out.reserve(wide.size() + 8);
    for (std::size_t i = 0; i < wide.size(); ++i) {
        out += wide[i];
        if (wide[i] == L'\r' && (i + 1 == wide.size() || wide[i + 1] != L'\n'))
            out += L'\n';
    }
    return out;
}

// The window the user is in: the active form, else the form that was active last (a modal dialog while
// another program is in front), else the main window.
HWND Win32Dialogs::BoxOwner() const {
    if (HWND active = GetActiveWindow(); active && FormWindow::IsFormWindow(active))
        return active;
    HWND main = app_.MainWindow();
    if (!main)
        return nullptr;
    HWND last = GetLastActivePopup(GetAncestor(main, GA_ROOTOWNER));
    return last && FormWindow::IsFormWindow(last) && IsWindowEnabled(last) ? last : main;
}

// Owned and modal to the application: closing it gives the activation back to its owner, whose focus
// returns to the control the user was in.
void Win32Dialogs::Box(const std::string& text, unsigned style) {
    MessageBoxW(BoxOwner(), MessageBoxText(text).c_str(), Widen(app_.Title()).c_str(),
                MB_OK | MB_APPLMODAL | style);
}

void Win32Dialogs::ShowMessage(const std::string& text) {
    Box(text, 0);
}

void Win32Dialogs::ShowError(const std::string& text) {
    Box(text, MB_ICONERROR);
}

bool Win32Dialogs::Ask(const std::string& text) {
    return MessageBoxW(nullptr, MessageBoxText(text).c_str(), Widen(app_.Title()).c_str(),
                       MB_YESNO | MB_TASKMODAL) == IDYES;
}

std::optional<std::string> Win32Dialogs::ChooseFile(TForm& owner, bool save, const std::string& kindName,
                                                    const std::string& extension,
                                                    const std::string& suggestedName) {
    const std::wstring pattern = L"*." + Widen(extension);
    // The filter: pairs of zero-ended texts, ended by one more zero.
    std::wstring filter = Widen(kindName) + L" (" + pattern + L")";
    filter += L'\0';
    filter += pattern;
    filter += L'\0';
    const std::wstring defaultExtension = Widen(extension);
    std::wstring path = Widen(suggestedName);
    path.resize(std::max<std::size_t>(path.size() + 1, 32768), L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = ToHwnd(owner.Window().Handle());
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrDefExt = defaultExtension.c_str();
    dialog.Flags = OFN_NOCHANGEDIR | OFN_HIDEREADONLY |
                   (save ? OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST : OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
    // Bound at run time from the system folder, and only when asked for: a comdlg32.dll put beside the
    // exe is never loaded.
    using FileDialogFn = BOOL(WINAPI*)(LPOPENFILENAMEW);
    const SystemLibrary comdlg32(L"comdlg32.dll");
    const auto show = comdlg32.Function<FileDialogFn>(save ? "GetSaveFileNameW" : "GetOpenFileNameW");
    if (!show || !show(&dialog))
        return std::nullopt;
    path.resize(path.find(L'\0'));
    return Narrow(path);
}

void Win32Dialogs::ShowModal(TForm& form) {
    RunModal(form, app_.MainWindow());
}

void Win32Dialogs::ShowModal(TForm& form, TForm& owner) {
    RunModal(form, ToHwnd(owner.Window().Handle()));
}

void Win32Dialogs::RunModal(TForm& form, HWND ownerHwnd) {
    FormWindow window(form, *this);
    bool closed = false;
    window.OnClose = [&closed] { closed = true; };
    window.Create(ownerHwnd);
    {
        // The owner comes back before the form goes, so that the activation returns to it.
        DisabledWindow owner(ownerHwnd);
        window.Show();
        app_.RunUntil([&] { return closed || !window.Hwnd(); });
    }
    window.Destroy();
}

std::optional<TPoint> Win32Dialogs::CapturePoint(TForm& form, bool inWindow, const CaptureWords& words) {
    // The layer takes the mouse before the dialogs go, so that no click in between reaches what lies beneath.
    PointCapture capture(inWindow, words);
    capture.Show();
    const HiddenForms hidden(ToHwnd(form.Window().Handle()), app_.MainWindow());
    return capture.Run(app_);
}
