#include "platform/win32/InputBindings.h"

#include "platform/Dialogs.h"
#include "platform/win32/EditPaste.h"
#include "platform/win32/Handles.h"
#include "platform/win32/Text.h"

#include <utility>

namespace {

constexpr WPARAM kCtrlA = 0x01; // the character of Ctrl+A, which not every edit takes as "select all"
constexpr WPARAM kCtrlV = 0x16; // the character of Ctrl+V, which the edit turns into WM_PASTE

// The model's filter works on characters of the system's code page.
char ToAnsiChar(wchar_t ch) {
    if (ch < 0x80)
        return static_cast<char>(ch);
    const std::string ansi = Utf8ToAnsi(Narrow(std::wstring(1, ch)));
    return ansi.size() == 1 ? ansi.front() : '?';
}

wchar_t FromAnsiChar(char ch) {
    if (static_cast<unsigned char>(ch) < 0x80)
        return static_cast<wchar_t>(ch);
    const std::wstring wide = Widen(AnsiToUtf8(std::string(1, ch)));
    return wide.empty() ? L'?' : wide.front();
}

} // namespace

EditBinding::EditBinding(const ControlDesc& desc, IDialogs& dialogs)
    : ControlBinding(desc, dialogs), model_(ModelOf<TEdit>(desc)) {}

void EditBinding::CreateWindows(HWND parent) {
    HWND field =
        AddWindow(parent, L"EDIT", model_.Text(), ES_LEFT | ES_AUTOHSCROLL | TabStop(), WS_EX_CLIENTEDGE);
    SendMessageW(field, EM_LIMITTEXT, static_cast<WPARAM>(model_.MaxLength), 0);
    SetWindowSubclass(field, FieldProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

void EditBinding::MirrorValue() {
    HWND field = Windows().front();
    if (WindowText(field) != model_.Text())
        SetWindowTextW(field, Widen(model_.Text()).c_str());
}

void EditBinding::Command(HWND from, UINT code) {
    if (code == EN_CHANGE && !Mirroring())
        model_.SetText(WindowText(from));
}

WPARAM EditBinding::FilterChar(WPARAM ch) {
    const char typed = ToAnsiChar(static_cast<wchar_t>(ch));
    const char passed = model_.KeyPress(typed);
    if (passed == 0)
        return 0;
    return passed == typed ? ch : static_cast<WPARAM>(FromAnsiChar(passed));
}

LRESULT CALLBACK EditBinding::FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                        DWORD_PTR self) {
    auto& binding = *reinterpret_cast<EditBinding*>(self);
    switch (message) {
    case WM_CHAR: {
        // The paste, not a typed character for the key filter to refuse: its text is filtered instead.
        if (wParam == kCtrlV)
            return SendMessageW(window, WM_PASTE, 0, 0);
        if (wParam == kCtrlA) {
            SendMessageW(window, EM_SETSEL, 0, -1);
            return 0;
        }
        WPARAM passed = 0;
        Guarded(binding.Dialogs(), [&] { passed = binding.FilterChar(wParam); });
        return passed ? DefSubclassProc(window, message, passed, lParam) : 0;
    }
    case WM_KEYDOWN:
        // Shift+Insert: some edits paste it without a WM_PASTE of their own.
        if (wParam == VK_INSERT && GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) >= 0)
            return SendMessageW(window, WM_PASTE, 0, 0);
        break;
    case WM_PASTE: // Ctrl+V, Shift+Insert, the context menu's Paste
        Guarded(binding.Dialogs(), [&] { PasteTypeable(window, binding.model_); });
        return 0;
    case WM_KILLFOCUS: {
        // Only a move to another control of the same form is an exit; a message box or another program
        // taking the focus is not.
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        HWND next = reinterpret_cast<HWND>(wParam);
        if (next && GetAncestor(next, GA_ROOT) == GetAncestor(window, GA_ROOT))
            Guarded(binding.Dialogs(), [&] { binding.model_.Exit(); });
        return result;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(window, FieldProc, id);
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

HotKeyBinding::HotKeyBinding(const ControlDesc& desc, IDialogs& dialogs)
    : ControlBinding(desc, dialogs), model_(ModelOf<THotKey>(desc)) {}

namespace {

struct ModifierBit {
    BYTE hotkeyFlag;
    THKModifier modifier;
};
constexpr ModifierBit ModifierBits[] = {
    {HOTKEYF_SHIFT, THKModifier::hkShift},
    {HOTKEYF_CONTROL, THKModifier::hkCtrl},
    {HOTKEYF_ALT, THKModifier::hkAlt},
    {HOTKEYF_EXT, THKModifier::hkExt},
};

THKModifiers ModifiersOf(BYTE flags) {
    THKModifiers modifiers;
    for (const auto& bit : ModifierBits)
        if (flags & bit.hotkeyFlag)
            modifiers.Include(bit.modifier);
    return modifiers;
}

BYTE FlagsOf(THKModifiers modifiers) {
    BYTE flags = 0;
    for (const auto& bit : ModifierBits)
        if (modifiers.Has(bit.modifier))
            flags |= bit.hotkeyFlag;
    return flags;
}

} // namespace

void HotKeyBinding::CreateWindows(HWND parent) {
    HWND field = AddWindow(parent, HOTKEY_CLASSW, "", TabStop(), WS_EX_CLIENTEDGE);
    // No combination is rewritten: the field reports what the user typed, chords and letters included,
    // and the dialog's check decides what it accepts.
    SendMessageW(field, HKM_SETRULES, 0, 0);
    SetWindowSubclass(field, FieldProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK HotKeyBinding::FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR id, DWORD_PTR self) {
    auto& binding = *reinterpret_cast<HotKeyBinding*>(self);
    switch (message) {
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
        if (GetFocus() != window)
            break;
        Guarded(binding.Dialogs(), [&] {
            binding.ButtonPressed(message == WM_MBUTTONDOWN                ? VK_MBUTTON
                                  : GET_XBUTTON_WPARAM(wParam) == XBUTTON1 ? VK_XBUTTON1
                                                                           : VK_XBUTTON2,
                                  GET_KEYSTATE_WPARAM(wParam));
        });
        return TRUE;
    case WM_MBUTTONUP:
    case WM_XBUTTONUP:
        if (GetFocus() == window)
            return TRUE;
        break;
    case WM_PAINT: {
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        binding.PaintOwnName(window);
        return result;
    }
    case WM_KEYDOWN: {
        const bool clearing = wParam == VK_BACK || wParam == VK_DELETE;
        const bool outer = std::exchange(binding.clearing_, clearing);
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        binding.clearing_ = outer;
        return result;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_KILLFOCUS: {
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        const bool modifierUp = wParam == VK_SHIFT || wParam == VK_CONTROL || wParam == VK_MENU;
        if (message == WM_KILLFOCUS || modifierUp)
            Guarded(binding.Dialogs(), [&] { binding.Refresh(); });
        return result;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(window, FieldProc, id);
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

void HotKeyBinding::ButtonPressed(std::uint8_t button, WPARAM keys) {
    THKModifiers modifiers;
    if (keys & MK_SHIFT)
        modifiers.Include(THKModifier::hkShift);
    if (keys & MK_CONTROL)
        modifiers.Include(THKModifier::hkCtrl);
    if (GetKeyState(VK_MENU) < 0)
        modifiers.Include(THKModifier::hkAlt);
    model_.UserEdit(button, modifiers);
    // The control learns the value the model kept, which it was never typed.
    Refresh();
}

void HotKeyBinding::PaintOwnName(HWND field) {
    const std::string name = model_.OwnName ? model_.OwnName(model_.HotKey()) : std::string();
    if (name.empty())
        return;
    const bool enabled = IsWindowEnabled(field) != FALSE;
    RECT client;
    GetClientRect(field, &client);
    const WindowDC dc(field);
    HideCaret(field);
    // The colours the control paints with: the parent's, or the system's for an edit.
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(GetParent(field), enabled ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC,
                     reinterpret_cast<WPARAM>(dc.Get()), reinterpret_cast<LPARAM>(field)));
    FillRect(dc.Get(), &client, brush ? brush : GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    SetBkMode(dc.Get(), TRANSPARENT);
    SetTextColor(dc.Get(), GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    const SelectedObject font(dc.Get(), reinterpret_cast<HGDIOBJ>(SendMessageW(field, WM_GETFONT, 0, 0)));
    RECT text = client;
    text.left += GetSystemMetrics(SM_CXBORDER);
    const std::wstring wide = Widen(name);
    DrawTextW(dc.Get(), wide.c_str(), static_cast<int>(wide.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    ShowCaret(field);
}

void HotKeyBinding::MirrorValue() {
    HWND field = Windows().front();
    const WPARAM wanted = MAKEWORD(model_.Key() & 0xFF, FlagsOf(model_.Modifiers()));
    if (static_cast<WPARAM>(SendMessageW(field, HKM_GETHOTKEY, 0, 0) & 0xFFFF) == wanted)
        return;
    SendMessageW(field, HKM_SETHOTKEY, wanted, 0);
    // The control keeps the modifiers it saw go down until it sees them come up. When a refused chord
    // brought up a message box, the box took those releases: give the control the ones that happened, or
    // the next key typed would carry them.
    for (const int modifier : {VK_SHIFT, VK_CONTROL, VK_MENU})
        if (GetKeyState(modifier) >= 0)
            SendMessageW(field, WM_KEYUP, static_cast<WPARAM>(modifier), 0);
}

void HotKeyBinding::Command(HWND from, UINT code) {
    if (code != EN_CHANGE || Mirroring())
        return;
    const auto value = static_cast<WORD>(SendMessageW(from, HKM_GETHOTKEY, 0, 0));
    if (value == 0 && !clearing_)
        return;
    model_.UserEdit(LOBYTE(value), ModifiersOf(HIBYTE(value)));
}
