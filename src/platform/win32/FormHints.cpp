#include "platform/win32/FormHints.h"

#include "platform/win32/Text.h"

#include <commctrl.h>

#include <string>

namespace {

TTTOOLINFOW ToolOf(HWND form) {
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = form;
    return tool;
}

RECT AreaOf(const ControlBinding& binding) {
    const TRect& r = binding.Rect();
    return {r.Left, r.Top, r.Right, r.Bottom};
}

} // namespace

void FormHints::Add(HWND form, const ControlBinding& binding) {
    if (binding.Desc().Hint.empty())
        return;
    if (!tooltip_) {
        tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
        if (!tooltip_)
            return;
    }
    std::wstring text = Widen(binding.Desc().Hint);
    TTTOOLINFOW tool = ToolOf(form);
    tool.lpszText = text.data();
    std::vector<HWND> windows = binding.Windows();
    if (binding.Frame())
        windows.push_back(binding.Frame());
    for (HWND window : windows) {
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.uId = reinterpret_cast<UINT_PTR>(window);
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    tool.uFlags = TTF_SUBCLASS;
    tool.uId = nextArea_++;
    tool.rect = AreaOf(binding);
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    areas_.emplace_back(tool.uId, &binding);
}

void FormHints::Arrange(HWND form) {
    for (const auto& [id, binding] : areas_) {
        TTTOOLINFOW tool = ToolOf(form);
        tool.uId = id;
        tool.rect = AreaOf(*binding);
        SendMessageW(tooltip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void FormHints::Forget() {
    areas_.clear();
    tooltip_ = nullptr;
}
