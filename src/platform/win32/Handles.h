#pragma once
// Sole owners of the kernel handles, registry keys, loaded libraries, GDI objects, icons, menus, image lists
// and device contexts the program makes: released once, when the owner goes, and move-only so nothing is
// released twice. Also the conversions between the program's own handle types and the system's.
#include "platform/Types.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <utility>

template <class H, class Release> class Owned {
public:
    Owned() = default;
    explicit Owned(H handle) : handle_(handle) {}
    Owned(Owned&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other)
            Reset(std::exchange(other.handle_, nullptr));
        return *this;
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { Reset(); }

    H Get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    // Gives the handle up to a new owner.
    [[nodiscard]] H Detach() { return std::exchange(handle_, nullptr); }
    void Reset(H handle = nullptr) {
        if (handle_)
            Release{}(handle_);
        handle_ = handle;
    }

private:
    H handle_ = nullptr;
};

struct ReleaseGdiObject {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct ReleaseIcon {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
struct ReleaseMenu {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
struct ReleaseImageList {
    void operator()(HIMAGELIST list) const { ImageList_Destroy(list); }
};
struct ReleaseMemoryDC {
    void operator()(HDC dc) const { DeleteDC(dc); }
};

struct ReleaseRegKey {
    void operator()(HKEY key) const { RegCloseKey(key); }
};

struct ReleaseLibrary {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};

struct ReleaseKernelHandle {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};

// A kernel object (event, thread, waitable timer, snapshot); INVALID_HANDLE_VALUE counts as none.
class UniqueHandle : public Owned<HANDLE, ReleaseKernelHandle> {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(HANDLE handle) : Owned(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
};

using OwnedFont = Owned<HFONT, ReleaseGdiObject>;
using OwnedBrush = Owned<HBRUSH, ReleaseGdiObject>;
using OwnedBitmap = Owned<HBITMAP, ReleaseGdiObject>;
using OwnedIcon = Owned<HICON, ReleaseIcon>;
using OwnedMenu = Owned<HMENU, ReleaseMenu>;
using OwnedImageList = Owned<HIMAGELIST, ReleaseImageList>;
using OwnedMemoryDC = Owned<HDC, ReleaseMemoryDC>;
using UniqueRegKey = Owned<HKEY, ReleaseRegKey>;
using OwnedLibrary = Owned<HMODULE, ReleaseLibrary>;

// An object selected into a device context for as long as the scope lasts.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object)
        : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject() {
        if (previous_)
            SelectObject(dc_, previous_);
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// The device context of a window's client area, for measuring text.
class WindowDC {
public:
    explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    ~WindowDC() {
        if (dc_)
            ReleaseDC(window_, dc_);
    }
    HDC Get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

inline HWND ToHwnd(WindowHandle window) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
}
inline WindowHandle ToWindowHandle(HWND window) {
    return static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(window));
}
inline HICON ToHicon(IconHandle icon) {
    return reinterpret_cast<HICON>(static_cast<std::uintptr_t>(icon));
}
inline IconHandle ToIconHandle(HICON icon) {
    return static_cast<IconHandle>(reinterpret_cast<std::uintptr_t>(icon));
}
