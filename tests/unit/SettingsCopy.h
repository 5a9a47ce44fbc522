#pragma once
// A main window on the fakes for the options' tests; slot 2 when two copies run. The registry must hold
// no open key after any load, save or start-with-Windows change.
#include "fakes/FakePlatform.h"

#include <gtest/gtest.h>

struct Copy : FakeMainWindow {
    explicit Copy(bool secondInstance = false) {
        if (secondInstance)
            FirstSlotHeldElsewhere();
    }
    ~Copy() { EXPECT_EQ(registry.OpenHandles(), 0); }
    TfrmPrincipal& f() { return *form; }
};
