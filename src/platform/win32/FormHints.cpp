#include "platform/win32/FormHints.h"

#include "platform/win32/Text.h"

#include <commctrl.h>

#include <string>

// A control that is disabled gets no mouse moves (its form does), so each hint is also shown over the
// control's area of the form.
void FormHints::Add(HWND form, const std::vector<const ControlBinding*>& bindings) {
    UINT_PTR nextArea = 1;
    for (const ControlBinding* binding : bindings) {
        if (binding->Desc().Hint.empty())
            continue;
        if (!tooltips_) {
            tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form,
                                        nullptr, GetModuleHandleW(nullptr), nullptr);
            if (!tooltips_)
                return;
        }
        std::wstring text = Widen(binding->Desc().Hint);
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.hwnd = form;
        tool.lpszText = text.data();
        std::vector<HWND> windows = binding->Windows();
        if (binding->Frame())
            windows.push_back(binding->Frame());
        for (HWND window : windows) {
            tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
            tool.uId = reinterpret_cast<UINT_PTR>(window);
            SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        }
        const TRect& r = binding->Rect();
        tool.uFlags = TTF_SUBCLASS;
        tool.uId = nextArea++;
        tool.rect = {r.Left, r.Top, r.Right, r.Bottom};
        SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        areas_.emplace_back(tool.uId, binding);
    }
}

void FormHints::Follow(HWND form) {
    for (const auto& [id, binding] : areas_) {
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.hwnd = form;
        tool.uId = id;
        tool.rect = {binding->Rect().Left, binding->Rect().Top, binding->Rect().Right,
                     binding->Rect().Bottom};
        SendMessageW(tooltips_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void FormHints::Forget() {
    areas_.clear();
    tooltips_ = nullptr;
}

void FormHints::Remove() {
    if (tooltips_)
        DestroyWindow(tooltips_);
    Forget();
}
