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
