#include "platform/win32/CopyDataSender.h"

#include "platform/win32/FormWindow.h"

#include <windows.h>

#include <vector>

namespace {

BOOL CALLBACK CollectForm(HWND window, LPARAM found) noexcept {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId() && FormWindow::IsFormWindow(window))
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

// A copy busy with a message box of its own still answers: its modal loop dispatches sent messages.
constexpr UINT kAnswerWithinMs = 10000;

} // namespace

std::intptr_t SendToOtherCopies(std::uintptr_t tag, const std::string& bytes) {
    std::vector<HWND> forms;
    EnumWindows(CollectForm, reinterpret_cast<LPARAM>(&forms));
    COPYDATASTRUCT data{};
    data.dwData = tag;
    data.cbData = static_cast<DWORD>(bytes.size());
    data.lpData = const_cast<char*>(bytes.data());
    for (HWND form : forms) {
        DWORD_PTR result = 0;
        if (SendMessageTimeoutW(form, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG,
                                kAnswerWithinMs, &result) &&
            result != 0)
            return static_cast<std::intptr_t>(result);
    }
    return 0;
}
