// The program's entry: the platform objects, the application object and the main window, then the
// message loop until the program ends.
#include "app/CommandLineClient.h"
#include "platform/Platform.h"
#include "platform/win32/MouseHook.h"
#include "platform/win32/SystemLibrary.h"
#include "platform/win32/Win32Application.h"
#include "platform/win32/Win32Desktop.h"
#include "platform/win32/Win32Dialogs.h"
#include "platform/win32/Win32HotKeys.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32SessionClaims.h"
#include "platform/win32/Win32Shell.h"
#include "platform/win32/Win32TimerScheduler.h"
#include "principal/Principal.h"
#include "settings/Texts.h"

#include <windows.h>

#include <optional>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    RestrictDllSearchToSystemFolder();
    // Arguments make this process a messenger to the running copy; it ends once that has answered.
    {
        Win32Registry registry;
        if (const std::optional<int> exitCode = ActOnCommandLine(registry))
            return *exitCode;
    }
    // The instance slot is given up last, once the main window and its hotkeys are gone.
    Win32SessionClaims claims;
    // The timers outlive the application object, which may still own the main window's timers.
    Win32TimerScheduler timers;
    Win32Shell shell;
    TApplication app(shell);
    app.Initialize();
    // The mouse-button hotkeys' hook: the hotkeys bind it, the desktop asks it for the buttons it kept.
    MouseHook mouseHook;
    Win32Desktop desktop(mouseHook);
    Win32HotKeys hotkeys(mouseHook);
    Win32Registry registry;
    Win32Dialogs dialogs(app);
    timers.ReportErrorsTo(&dialogs);
    TPlatform platform{app, desktop, hotkeys, registry, claims, shell, dialogs, timers};
    Guarded(dialogs, [&] {
        app.SetTitle(kApplicationTitle);
        app.CreateForm<TfrmPrincipal>(platform);
        app.Run();
    });
    return 0;
}
