#pragma once
// A started main window on the fakes and a settings dialog opened over it, its window attached.
#include "configuracoes/Configuracoes.h"
#include "fakes/FakePlatform.h"
#include "settings/OptionControls.h"

#include <memory>
#include <string>
#include <vector>

namespace cfg {

constexpr TShortCut F1 = 0x70, F2 = 0x71, F3 = 0x72, F4 = 0x73, F5 = 0x74, F8 = 0x77, F9 = 0x78, F10 = 0x79,
                    F11 = 0x7A, F12 = 0x7B, F13 = 0x7C;
constexpr TShortCut Shift = ShortCutBit::Shift, Ctrl = ShortCutBit::Ctrl, Alt = ShortCutBit::Alt;

constexpr const char* kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The focus a model forwards to its window.
struct FocusProbe : IControlView {
    int focusCalls = 0;
    void Refresh() override {}
    void Focus() override { ++focusCalls; }
};

struct DialogTest {
    FakeMainWindow main;
    TfrmPrincipal& principal = *main.form;
    FakeFormWindow dialogWindow;
    std::unique_ptr<TfrmConfiguracoes> dialog;

    explicit DialogTest(int runningCopies = 1) {
        if (runningCopies > 1)
            main.FirstSlotHeldElsewhere();
        // The Run key exists, so the start-with-Windows entry can be written.
        main.registry.keys[FakeRegistry::KeyId(RegRoot::LocalMachine, kRunKey)];
        main.Create();
    }

    // Creates the dialog as the "Conf." button does, and forgets what happened before.
    TfrmConfiguracoes& Open() {
        main.dialogs.shown.clear();
        main.registry.writes.clear();
        dialog = std::make_unique<TfrmConfiguracoes>(principal, main.platform, principal.SecondInstance());
        dialog->AttachWindow(&dialogWindow);
        dialog->FormCreate();
        return *dialog;
    }

    std::vector<std::string> Messages() const { return main.dialogs.Messages(); }
    bool Closed() const { return dialogWindow.closeCalls > 0; }
};

} // namespace cfg
