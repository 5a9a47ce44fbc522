#pragma once
// Everything the program reaches the system through, handed to the forms at construction.
#include "platform/Application.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/HotKeySystem.h"
#include "platform/Random.h"
#include "platform/RegistryStore.h"
#include "platform/SessionClaims.h"
#include "platform/Shell.h"
#include "platform/Timer.h"

struct TPlatform {
    IApplication& app;
    IDesktop& desktop;
    IHotKeySystem& hotkeys;
    IRegistryStore& registry;
    ISessionClaims& claims;
    IShell& shell;
    IDialogs& dialogs;
    ITimerScheduler& timers;
    IRandomSource& random = SystemRandom();
};

// Runs an entry from the message loop: an error ends it and is reported by the default error box.
template <class F> void Guarded(IDialogs& dialogs, F&& entry) noexcept {
    try {
        entry();
    } catch (const std::exception& e) {
        try {
            dialogs.ShowError(e.what());
        } catch (...) {
        }
    } catch (...) {
    }
}
