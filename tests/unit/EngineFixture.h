#pragma once
// A main window on the fakes for the click engine's tests: a screen behind every window (never in front,
// so clicks over it go as system input), the pointer over it, and a readable record of what was delivered.
#include "fakes/FakePlatform.h"
#include "settings/OptionControls.h"

#include <cstdint>
#include <string>
#include <vector>

// The application window of the engine's tests: outer rectangle (100,100)-(600,500), client area from
// (108,131).
inline constexpr TRect kAppRect{100, 100, 600, 500};
inline constexpr TPoint kAppClient{108, 131};

struct Engine {
    FakeMainWindow m;
    TfrmPrincipal& form = *m.form;
    ClickRun& run = form.Run();
    FakeDesktop& desktop = m.desktop;
    WindowHandle screen = desktop.AddWindow(Window({0, 0, 1920, 1080}));

    Engine() { desktop.MovePointer({300, 200}); }

    static FakeWindow Window(TRect rect, TPoint clientOrigin = {}, std::uint32_t style = 0,
                             WindowHandle parent = WindowHandle::None) {
        FakeWindow w;
        w.rect = rect;
        w.clientOrigin = clientOrigin;
        w.style = style;
        w.parent = parent;
        return w;
    }

    // A top-level window with the given style, put in front.
    WindowHandle AddFrontWindow(TRect rect, TPoint clientOrigin, std::uint32_t style = 0) {
        const WindowHandle w = desktop.AddWindow(Window(rect, clientOrigin, style));
        desktop.SetForeground(w);
        return w;
    }

    void Mode(int item) { form.RadioGroup1.SetItemIndex(item); }
    void Delays(const char* hours, const char* minutes, const char* seconds, const char* ms) {
        form.edtDelayHoras.SetText(hours);
        form.edtDelayMinutos.SetText(minutes);
        form.edtDelaySegundos.SetText(seconds);
        form.edtDelayMiliSegundos.SetText(ms);
    }

    void Left() { form.WMHotKey(1); }
    void Right() { form.WMHotKey(2); }
    void Middle() { form.WMHotKey(4); }
    void Stop() { form.WMHotKey(3); }
    void Run(std::int64_t ms) { m.clock.Advance(ms); }

    bool Running() const { return run.Timer1.Enabled() || run.Timer2.Enabled(); }
    std::vector<std::string> Messages() const { return m.dialogs.Messages(); }

    // "1000 +L 300,200": a left press by system input where the pointer was (Windows ignores the dx, dy
    // it carries without the move flag, so a missing pointer move shows here);
    // "215 -R msg 42,29": a right release message with the client point of its lParam;
    // "230 *L msg 42,29": a left double-click message; M stands for the middle button;
    // "400 cursor 300,200": the pointer was placed.
    static std::string Describe(const DeliveredEvent& e) {
        auto pair = [](std::int32_t x, std::int32_t y) {
            return std::to_string(x) + "," + std::to_string(y);
        };
        std::string text = std::to_string(e.time) + " ";
        if (e.kind == DeliveredEvent::CursorSet)
            return text + "cursor " + pair(e.point.X, e.point.Y);
        if (e.kind == DeliveredEvent::Input) {
            switch (e.code) {
            case MouseEventFlag::Absolute | MouseEventFlag::LeftDown:
                text += "+L";
                break;
            case MouseEventFlag::Absolute | MouseEventFlag::LeftUp:
                text += "-L";
                break;
            case MouseEventFlag::Absolute | MouseEventFlag::RightDown:
                text += "+R";
                break;
            case MouseEventFlag::Absolute | MouseEventFlag::RightUp:
                text += "-R";
                break;
            case MouseEventFlag::Absolute | MouseEventFlag::MiddleDown:
                text += "+M";
                break;
            case MouseEventFlag::Absolute | MouseEventFlag::MiddleUp:
                text += "-M";
                break;
            default:
                text += "?" + std::to_string(e.code);
            }
            return text + " " + pair(e.pointer.X, e.pointer.Y);
        }
        switch (e.code) {
        case Msg::LButtonDown:
            text += "+L";
            break;
        case Msg::LButtonUp:
            text += "-L";
            break;
        case Msg::RButtonDown:
            text += "+R";
            break;
        case Msg::RButtonUp:
            text += "-R";
            break;
        case Msg::MButtonDown:
            text += "+M";
            break;
        case Msg::MButtonUp:
            text += "-M";
            break;
        case Msg::LButtonDblClk: // a press the target takes for the second of a double-click
            text += "*L";
            break;
        case Msg::RButtonDblClk:
            text += "*R";
            break;
        case Msg::MButtonDblClk:
            text += "*M";
            break;
        default:
            text += "?" + std::to_string(e.code);
        }
        return text + " msg " +
               pair(static_cast<std::int16_t>(e.lParam & 0xFFFF), static_cast<std::int16_t>(e.lParam >> 16));
    }
    static std::vector<std::string> Describe(const std::vector<DeliveredEvent>& events) {
        std::vector<std::string> out;
        for (const auto& e : events)
            out.push_back(Describe(e));
        return out;
    }
    std::vector<std::string> Trace() const { return Describe(desktop.log); }

    // Times of the presses (or the releases), whichever path delivered them.
    std::vector<std::int64_t> Times(bool presses) const {
        std::vector<std::int64_t> out;
        for (const auto& e : desktop.log) {
            if (e.kind == DeliveredEvent::CursorSet)
                continue;
            constexpr std::uint32_t downs =
                MouseEventFlag::LeftDown | MouseEventFlag::RightDown | MouseEventFlag::MiddleDown;
            const bool press =
                e.kind == DeliveredEvent::Input
                    ? (e.code & downs) != 0
                    : e.code != Msg::LButtonUp && e.code != Msg::RButtonUp && e.code != Msg::MButtonUp;
            if (press == presses)
                out.push_back(e.time);
        }
        return out;
    }
    std::vector<std::int64_t> PressTimes() const { return Times(true); }
    std::vector<std::int64_t> ReleaseTimes() const { return Times(false); }
};
