#include "platform/win32/Win32Application.h"

#include "platform/win32/KnownFolders.h"
#include "platform/win32/SystemLibrary.h"
#include "platform/win32/Text.h"
#include "platform/win32/Win32Shell.h"

#include <commctrl.h>

TApplication::TApplication(Win32Shell& shell) : shell_(shell) {}

TApplication::~TApplication() {
    DestroyMainForm();
}

void TApplication::Initialize() {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    // The hotkey field, the tooltips and the list of points.
    controls.dwICC = ICC_HOTKEY_CLASS | ICC_BAR_CLASSES | ICC_LISTVIEW_CLASSES;
    InitCommonControlsEx(&controls);

    // Present from Windows 8; Windows 11 honours the timer-resolution flag.
    using SetProcessInformationFn = BOOL(WINAPI*)(HANDLE, PROCESS_INFORMATION_CLASS, LPVOID, DWORD);
    const auto setProcessInformation = BoundFunction<SetProcessInformationFn>(
        SystemLibrary::Loaded(L"kernel32.dll"), "SetProcessInformation");
    if (setProcessInformation) {
        PROCESS_POWER_THROTTLING_STATE state{};
        state.Version = PROCESS_POWER_THROTTLING_CURRENT_VERSION;
        state.ControlMask = PROCESS_POWER_THROTTLING_IGNORE_TIMER_RESOLUTION;
        state.StateMask = 0; // controlled and off: timer requests are always honoured
        setProcessInformation(GetCurrentProcess(), ProcessPowerThrottling, &state, sizeof(state));
    }
}

void TApplication::Terminate() {
    terminated_ = true;
    PostQuitMessage(0);
}

std::string TApplication::ExeName() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return Narrow(path);
        }
        path.resize(path.size() * 2);
    }
}

std::vector<std::string> TApplication::ProgramFilesFolders() {
    return ::ProgramFilesFolders();
}

void TApplication::AdoptMainForm(std::unique_ptr<TForm> form, IDialogs& dialogs) {
    if (mainForm_)
        throw Exception("The application has a main form already");
    mainForm_ = std::move(form);
    mainWindow_ = std::make_unique<FormWindow>(*mainForm_, dialogs);
    mainWindow_->OnClose = [this] { Terminate(); };
    try {
        taskbarButton_ = std::make_unique<TaskbarButton>(title_);
        mainWindow_->Create(taskbarButton_->Hwnd());
    } catch (...) {
        DestroyMainForm();
        throw;
    }
    taskbarButton_->SetMainWindow(mainWindow_->Hwnd());
    mainWindow_->SetTaskbarButton(taskbarButton_.get());
    shell_.SetApplicationIconView(
        [window = mainWindow_.get()](HICON big, HICON small) { window->ShowApplicationIcon(big, small); });
    Guarded(dialogs, [&] { mainForm_->FormCreate(); });
    if (!terminated_)
        mainWindow_->Show();
}

void TApplication::Run() {
    while (HandleMessage()) {
    }
    DestroyMainForm();
}

bool TApplication::HandleMessage() {
    MSG message{};
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) {
        exitCode_ = got == 0 ? static_cast<int>(message.wParam) : 0;
        return false;
    }
    HWND form = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (form && FormWindow::IsFormWindow(form) && IsDialogMessageW(form, &message))
        return true;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

bool TApplication::RunUntil(const std::function<bool()>& done) {
    while (!done()) {
        if (!HandleMessage()) {
            PostQuitMessage(exitCode_);
            return false;
        }
    }
    return true;
}

HWND TApplication::MainWindow() const {
    return mainWindow_ ? mainWindow_->Hwnd() : nullptr;
}

void TApplication::DestroyMainForm() {
    if (mainWindow_) {
        mainWindow_->Destroy();
        shell_.SetApplicationIconView({});
        mainWindow_.reset();
    }
    taskbarButton_.reset();
    mainForm_.reset();
}
