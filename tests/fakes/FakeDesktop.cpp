#include "fakes/FakeDesktop.h"

#include "platform/Keys.h"

#include <stdexcept>
#include <utility>

WindowHandle FakeDesktop::AddWindow(FakeWindow window) {
    window.handle = static_cast<WindowHandle>(nextHandle_++);
    windows_.push_back(window);
    return window.handle;
}

FakeWindow& FakeDesktop::Window(WindowHandle handle) {
    for (auto& w : windows_)
        if (w.handle == handle)
            return w;
    throw std::out_of_range("no such fake window");
}

void FakeDesktop::MoveWindowBy(WindowHandle handle, std::int32_t dx, std::int32_t dy) {
    FakeWindow& w = Window(handle);
    w.rect = {w.rect.Left + dx, w.rect.Top + dy, w.rect.Right + dx, w.rect.Bottom + dy};
    w.clientOrigin = {w.clientOrigin.X + dx, w.clientOrigin.Y + dy};
    for (const auto& child : windows_)
        if (child.parent == handle)
            MoveWindowBy(child.handle, dx, dy);
}

void FakeDesktop::Minimize(WindowHandle handle) {
    const TRect at = Window(handle).rect;
    Window(handle).restoreTo = {at.Left, at.Top};
    MoveWindowBy(handle, -32000 - at.Left, -32000 - at.Top);
    Window(handle).minimized = true;
}

void FakeDesktop::Restore(WindowHandle handle) {
    FakeWindow& w = Window(handle);
    w.minimized = false;
    MoveWindowBy(handle, w.restoreTo.X - w.rect.Left, w.restoreTo.Y - w.rect.Top);
}

void FakeDesktop::Close(WindowHandle handle) {
    Window(handle).closed = true;
    for (const auto& child : windows_)
        if (child.parent == handle && !child.closed)
            Close(child.handle);
}

void FakeDesktop::ReuseHandle(WindowHandle closed, FakeWindow window) {
    for (auto it = windows_.begin(); it != windows_.end(); ++it)
        if (it->handle == closed) {
            if (!it->closed)
                throw std::logic_error("a live window's handle is not free");
            windows_.erase(it);
            window.handle = closed;
            windows_.push_back(window);
            return;
        }
    throw std::out_of_range("no such fake window");
}

FakeWindow* FakeDesktop::Live(WindowHandle handle) {
    for (auto& w : windows_)
        if (w.handle == handle)
            return w.closed ? nullptr : &w;
    return nullptr;
}

bool FakeDesktop::GetCursorPos(TPoint& point) {
    if (!pointerReadable_ || inputAway_)
        return false;
    point = pointer_;
    return true;
}

void FakeDesktop::SetCursorPos(std::int32_t x, std::int32_t y) {
    Moved(PointerMove::Placed, {x, y});
    log.push_back({DeliveredEvent::CursorSet, clock_.Now(), 0, WindowHandle::None, 0, 0, pointer_, pointer_});
}

static bool Contains(const TRect& r, TPoint p) {
    return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

WindowHandle FakeDesktop::WindowFromPoint(TPoint point) {
    // The topmost window that holds the point; windows added later lie above, children above parents.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if (Contains(it->rect, point) && !it->hidden && !it->disabled && !it->closed)
            return it->handle;
    return WindowHandle::None;
}

bool FakeDesktop::WindowExists(WindowHandle window) {
    return Live(window) != nullptr;
}

std::uint32_t FakeDesktop::WindowProcess(WindowHandle window) {
    const FakeWindow* w = Live(window);
    return w ? w->process : 0;
}

bool FakeDesktop::IsMinimized(WindowHandle window) {
    const FakeWindow* w = Live(window);
    return w && w->minimized;
}

bool FakeDesktop::IsPointCapture(WindowHandle window) {
    const FakeWindow* w = Live(window);
    return w && w->pointCapture;
}

WindowHandle FakeDesktop::RootWindow(WindowHandle window) {
    if (!Live(window))
        return WindowHandle::None;
    while (Window(window).parent != WindowHandle::None)
        window = Window(window).parent;
    return window;
}

WindowHandle FakeDesktop::ChildWindowAt(WindowHandle window, TPoint point) {
    for (bool deeper = window != WindowHandle::None && !Window(window).minimized; deeper;) {
        deeper = false;
        for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
            if (it->parent == window && Contains(it->rect, point) && !it->hidden && !it->disabled &&
                !it->transparent && !it->closed) {
                window = it->handle;
                deeper = true;
                break;
            }
    }
    return window;
}

std::uint32_t FakeDesktop::GetWindowStyle(WindowHandle window) {
    const FakeWindow* w = Live(window);
    return w ? w->style : 0;
}

std::uint32_t FakeDesktop::GetClassStyle(WindowHandle window) {
    const FakeWindow* w = Live(window);
    return w ? w->classStyle : 0;
}

TRect FakeDesktop::GetClientRect(WindowHandle window) {
    const FakeWindow* w = Live(window);
    if (!w || w->minimized)
        return {};
    if (w->clientSize != TPoint{})
        return {0, 0, w->clientSize.X, w->clientSize.Y};
    return {0, 0, w->rect.Right - w->clientOrigin.X, w->rect.Bottom - w->clientOrigin.Y};
}

TRect FakeDesktop::GetWindowRect(WindowHandle window) {
    const FakeWindow* w = Live(window);
    return w ? w->rect : TRect{};
}

TPoint FakeDesktop::ClientOrigin(WindowHandle window) {
    // A dead handle's origin cannot be read: the point asked about stays (0, 0).
    const FakeWindow* w = Live(window);
    return w ? w->clientOrigin : TPoint{};
}

TWindowDpi FakeDesktop::WindowDpi(WindowHandle window) {
    const FakeWindow* w = Live(window);
    return w ? w->dpi : TWindowDpi{};
}

bool FakeDesktop::MouseEvent(std::uint32_t flags, std::int32_t dx, std::int32_t dy) {
    const DeliveredEvent event{
        DeliveredEvent::Input, clock_.Now(), flags, WindowHandle::None, 0, 0, {dx, dy}, pointer_};
    (inputAway_ ? refused : log).push_back(event);
    return !inputAway_;
}

bool FakeDesktop::SendButtonMessage(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                    std::uint32_t lParam) {
    const DeliveredEvent sent{
        DeliveredEvent::Message, clock_.Now(), message, window, wParam, lParam, {}, pointer_};
    for (auto& w : windows_) {
        if (w.handle != window)
            continue;
        if (w.closed) {
            lost.push_back(sent);
            return true;
        }
        if (w.deniesMessages)
            return false;
        if (w.hung) {
            unanswered.push_back(sent);
            clock_.Busy(hungWaitMs);
            return true;
        }
    }
    log.push_back(sent);
    return true;
}

void FakeDesktop::Pause(std::uint32_t ms) {
    clock_.Busy(ms);
    if (duringPause)
        duringPause();
}

IntegrityRank FakeDesktop::CompareIntegrity(WindowHandle window) {
    const FakeWindow* w = Live(window);
    return w ? w->integrity : IntegrityRank::Unreadable;
}

void FakeDesktop::Moved(PointerMove::Source source, TPoint to) {
    pointer_ = to;
    if (watchingInput)
        moves_.push_back({source, to});
}

void FakeDesktop::UserMovesPointer(TPoint to) {
    Moved(PointerMove::User, to);
}

void FakeDesktop::InjectedMove(TPoint to) {
    Moved(PointerMove::Injected, to);
}

void FakeDesktop::WatchUserInput(bool on) {
    watchingInput = on;
    if (!on)
        moves_.clear();
}

std::vector<PointerMove> FakeDesktop::TakePointerMoves() {
    return std::exchange(moves_, {});
}

bool FakeDesktop::KeyEvent(std::uint8_t code, std::uint8_t scan, std::uint32_t flags) {
    if (inputAway_)
        return false;
    log.push_back({DeliveredEvent::Key, clock_.Now(), flags, WindowHandle::None, code, scan, {}, pointer_});
    if (!(flags & KeyEventFlag::KeyUp))
        ownPresses_.insert(code);
    return true;
}

bool FakeDesktop::PostKeyMessage(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                 std::uint32_t lParam) {
    for (auto& w : windows_)
        if (w.handle == window && w.deniesMessages)
            return false;
    log.push_back({DeliveredEvent::Message, clock_.Now(), message, window, wParam, lParam, {}, pointer_});
    return true;
}

WindowHandle FakeDesktop::FocusOf(WindowHandle window) {
    const auto it = focus.find(window);
    return it == focus.end() ? window : it->second;
}

std::uint16_t FakeDesktop::LayoutScanCode(WindowHandle, std::uint8_t code) {
    // The rows of letters and the digits of an American keyboard.
    const std::pair<const char*, std::uint16_t> rows[] = {
        {"1234567890", 0x02}, {"QWERTYUIOP", 0x10}, {"ASDFGHJKL", 0x1E}, {"ZXCVBNM", 0x2C}};
    for (const auto& [keys, first] : rows)
        for (const char* key = keys; *key; ++key)
            if (*key == code)
                return static_cast<std::uint16_t>(first + (key - keys));
    return 0;
}

std::string FakeDesktop::KeyCharacter(std::uint8_t code) {
    return code >= 'A' && code <= 'Z' ? std::string(1, static_cast<char>(code)) : std::string();
}
