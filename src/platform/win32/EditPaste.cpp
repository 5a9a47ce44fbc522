#include "platform/win32/EditPaste.h"

#include "platform/PastedText.h"
#include "platform/win32/Text.h"

#include <string>

namespace {

// The clipboard, open for as long as the scope lasts.
class OpenClipboardScope {
public:
    explicit OpenClipboardScope(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
    ~OpenClipboardScope() {
        if (open_)
            CloseClipboard();
    }
    explicit operator bool() const { return open_; }

private:
    bool open_;
};

// A global memory block, locked for as long as the scope lasts.
class LockedGlobal {
public:
    explicit LockedGlobal(HGLOBAL block) : block_(block), data_(block ? GlobalLock(block) : nullptr) {}
    LockedGlobal(const LockedGlobal&) = delete;
    LockedGlobal& operator=(const LockedGlobal&) = delete;
    ~LockedGlobal() {
        if (data_)
            GlobalUnlock(block_);
    }
    const void* Data() const { return data_; }

private:
    HGLOBAL block_;
    void* data_;
};

std::wstring ClipboardText(HWND owner) {
    const OpenClipboardScope clipboard(owner);
    if (!clipboard)
        return {};
    const LockedGlobal text(GetClipboardData(CF_UNICODETEXT));
    if (!text.Data())
        return {};
    return static_cast<const wchar_t*>(text.Data());
}

} // namespace

void PasteTypeable(HWND field, TEdit& model) {
    const std::wstring pasted = ClipboardText(field);
    if (pasted.empty())
        return;
    DWORD start = 0, end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const auto length = static_cast<std::size_t>(GetWindowTextLengthW(field));
    const std::size_t selected = end > start ? end - start : 0;
    const std::string part =
        TypeablePart(model, Utf8ToAnsi(Narrow(pasted)), length > selected ? length - selected : 0);
    if (!part.empty())
        SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Widen(AnsiToUtf8(part)).c_str()));
}
