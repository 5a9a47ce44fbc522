#pragma once
// What a click run asks of the window that holds it: its status line, its place in the notification area
// and its icon there, and the messages it tells the user.
#include "principal/engine/RunKind.h"

#include <string>

class RunHost {
public:
    // Whether the window is on the screen (not hidden in the notification area).
    [[nodiscard]] virtual bool Shown() = 0;
    // The status line for a run of that kind; None: no run goes on.
    virtual void ShowStatus(RunKind kind) = 0;
    // The window hides into the notification area.
    virtual void MinimizeToTray() = 0;
    // The window comes back on the screen and its icon leaves the notification area.
    virtual void ShowFromTray() = 0;
    // The run's icon in the notification area and on the taskbar button; None shows the idle icon.
    virtual void SetTrayIconMode(RunKind kind) = 0;
    // Returns when the user has closed the box.
    virtual void TellMessage(const std::string& text) = 0;
    virtual void TellError(const std::string& text) = 0;

protected:
    ~RunHost() = default;
};
