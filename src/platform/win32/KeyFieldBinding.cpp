#include "platform/win32/KeyFieldBinding.h"

#include "platform/Convert.h"
#include "platform/Platform.h"
#include "platform/win32/KeyboardLayout.h"
#include "platform/win32/Text.h"

namespace {

constexpr LPARAM kExtendedBit = 1 << 24;

// The numeric keypad's key of a code whose separate block has one too: a real keyboard tells them apart by
// the extended bit alone, the other way round for Enter.
bool IsNumpadKey(WPARAM code, LPARAM flags) {
    const bool extended = (flags & kExtendedBit) != 0;
    switch (code) {
    case VK_RETURN:
        return extended;
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_INSERT:
    case VK_DELETE:
        return !extended;
    default:
        return false;
    }
}

// A modifier by the key of its side; 0 for any other key.
std::uint8_t SideModifier(WPARAM code, LPARAM flags) {
    const bool extended = (flags & kExtendedBit) != 0;
    switch (code) {
    case VK_SHIFT:
        return MapVirtualKeyW(static_cast<UINT>((flags >> 16) & 0xFF), MAPVK_VSC_TO_VK_EX) == VK_RSHIFT
                   ? VK_RSHIFT
                   : VK_LSHIFT;
    case VK_CONTROL:
        return extended ? VK_RCONTROL : VK_LCONTROL;
    case VK_MENU:
        return extended ? VK_RMENU : VK_LMENU;
    case VK_LWIN:
    case VK_RWIN:
        return static_cast<std::uint8_t>(code);
    default:
        return 0;
    }
}

bool Held(int code) {
    return GetKeyState(code) < 0;
}

} // namespace

KeyFieldBinding::KeyFieldBinding(const ControlDesc& desc, IDialogs& dialogs)
    : ControlBinding(desc, dialogs), model_(ModelOf<TEdit>(desc)) {}

void KeyFieldBinding::CreateWindows(HWND parent) {
    HWND field = AddWindow(parent, L"EDIT", "", ES_LEFT | ES_AUTOHSCROLL | TabStop(), WS_EX_CLIENTEDGE);
    SetWindowSubclass(field, FieldProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

void KeyFieldBinding::MirrorValue() {
    HWND field = Windows().front();
    const auto word = static_cast<std::uint16_t>(model_.Text().empty() ? 0 : StrToInt(model_.Text()));
    const std::string shown = armed_           ? Desc().Caption
                              : Desc().KeyName ? Desc().KeyName(word, LayoutCharacter)
                                               : "";
    if (WindowText(field) != shown)
        SetWindowTextW(field, Widen(shown).c_str());
}

void KeyFieldBinding::Arm(bool armed) {
    armed_ = armed;
    loneModifier_ = 0;
    MirrorValue();
}

void KeyFieldBinding::Take(std::uint8_t code, bool numpad, bool withModifiers) {
    int word = code | (numpad ? ShortCutBit::Numpad : 0);
    if (withModifiers) {
        word |= (Held(VK_SHIFT) ? ShortCutBit::Shift : 0) | (Held(VK_CONTROL) ? ShortCutBit::Ctrl : 0) |
                (Held(VK_MENU) ? ShortCutBit::Alt : 0);
    }
    armed_ = false;
    loneModifier_ = 0;
    model_.SetText(IntToStr(word));
    MirrorValue();
}

LRESULT KeyFieldBinding::DialogCode(const MSG* message) const {
    if (armed_)
        return DLGC_WANTALLKEYS | DLGC_WANTCHARS;
    if (message && message->message == WM_KEYDOWN &&
        (message->wParam == VK_TAB || message->wParam == VK_ESCAPE))
        return DLGC_WANTCHARS;
    return DLGC_WANTALLKEYS | DLGC_WANTCHARS;
}

void KeyFieldBinding::KeyDown(WPARAM code, LPARAM flags) {
    if (const std::uint8_t modifier = SideModifier(code, flags)) {
        if (armed_ && !(flags & (1 << 30)))
            loneModifier_ = modifier;
        return;
    }
    if (!armed_ && code == VK_RETURN && !IsNumpadKey(code, flags))
        return Arm(true);
    if (!armed_ && code == VK_BACK) {
        model_.SetText("0");
        return MirrorValue();
    }
    Take(static_cast<std::uint8_t>(code), IsNumpadKey(code, flags), true);
}

void KeyFieldBinding::KeyUp(WPARAM code) {
    if (!armed_ || loneModifier_ == 0)
        return;
    const bool same =
        (code == VK_SHIFT && (loneModifier_ == VK_LSHIFT || loneModifier_ == VK_RSHIFT)) ||
        (code == VK_CONTROL && (loneModifier_ == VK_LCONTROL || loneModifier_ == VK_RCONTROL)) ||
        (code == VK_MENU && (loneModifier_ == VK_LMENU || loneModifier_ == VK_RMENU)) ||
        code == loneModifier_;
    if (same)
        Take(loneModifier_, false, false);
}

LRESULT CALLBACK KeyFieldBinding::FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR id, DWORD_PTR self) {
    auto& binding = *reinterpret_cast<KeyFieldBinding*>(self);
    switch (message) {
    case WM_GETDLGCODE:
        return binding.DialogCode(reinterpret_cast<const MSG*>(lParam));
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Guarded(binding.Dialogs(), [&] { binding.KeyDown(wParam, lParam); });
        return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        Guarded(binding.Dialogs(), [&] { binding.KeyUp(wParam); });
        return 0;
    // The field shows a name: nothing types, pastes or cuts into it.
    case WM_CHAR:
    case WM_SYSCHAR:
    case WM_DEADCHAR:
    case WM_SYSDEADCHAR:
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case WM_CONTEXTMENU:
        return 0;
    case WM_LBUTTONDOWN: {
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        binding.Arm(true);
        return result;
    }
    case WM_KILLFOCUS:
        binding.Arm(false);
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(window, FieldProc, id);
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}
