#pragma once
// The whole simulated platform, and a main window built on it.
#include "fakes/FakeClock.h"
#include "fakes/FakeDesktop.h"
#include "fakes/FakeSystem.h"
#include "platform/Platform.h"
#include "principal/Principal.h"
#include "principal/instances/InstanceSlot.h"

#include <memory>

struct FakePlatform {
    FakeDialogs dialogs;
    FakeClock clock{dialogs};
    FakeDesktop desktop{clock};
    FakeHotKeys hotkeys;
    FakeRegistry registry;
    FakeSessionClaims claims;
    FakeShell shell;
    FakeApplication app;
    // A fixed seed: a test that fails fails the same way every time.
    SeededRandom random{20260517};
    TPlatform platform{app, desktop, hotkeys, registry, claims, shell, dialogs, clock, random};

    // Another copy of this logon session holds slot 1, so that this one takes slot 2.
    void FirstSlotHeldElsewhere() { claims.held.insert(kSlotClaimNames[0]); }
};

// A main window on the fakes, its window attached, not yet created (FormCreate not run).
struct FakeMainWindow : FakePlatform {
    FakeFormWindow window;
    std::unique_ptr<TfrmPrincipal> form = std::make_unique<TfrmPrincipal>(platform);
    FakeMainWindow() { form->AttachWindow(&window); }
    // Runs the creation handler as the application does, reporting an error in the error box.
    void Create() {
        Guarded(dialogs, [&] { form->FormCreate(); });
    }
};
