#pragma once
// The application object: the title, the main form and the message loop that every modal loop shares.
#include "platform/Application.h"
#include "platform/Platform.h"
#include "platform/win32/FormWindow.h"
#include "platform/win32/MessageLoop.h"
#include "platform/win32/TaskbarButton.h"

#include <memory>
#include <string>

class Win32Shell;

class TApplication final : public IApplication, public MessageLoop {
public:
    explicit TApplication(Win32Shell& shell);
    ~TApplication() override;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Registers the common controls the forms use and keeps the system from coarsening the timers of a
    // process whose windows are all hidden.
    void Initialize();

    std::string Title() override { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    void Terminate() override;
    std::string ExeName() override;
    std::vector<std::string> ProgramFilesFolders() override;

    // Creates the main form and its window and runs its FormCreate (an error there is reported and the
    // window opens all the same), then shows the window unless FormCreate asked the program to end.
    template <class T> T& CreateForm(TPlatform& platform) {
        auto form = std::make_unique<T>(platform);
        T& created = *form;
        AdoptMainForm(std::move(form), platform.dialogs);
        return created;
    }

    // Runs the message loop until the quit request, then destroys the main form's window (its FormDestroy
    // runs) and the form.
    void Run();
    bool RunUntil(const std::function<bool()>& done) override;

    // The main form's window, null before it exists and after it is gone.
    HWND MainWindow() const;

private:
    // Waits for the next message and dispatches it; false when it is the quit request.
    bool HandleMessage();
    void AdoptMainForm(std::unique_ptr<TForm> form, IDialogs& dialogs);
    void DestroyMainForm();

    Win32Shell& shell_;
    std::string title_;
    std::unique_ptr<TForm> mainForm_;
    std::unique_ptr<TaskbarButton> taskbarButton_; // owns the main window's window: goes after it
    std::unique_ptr<FormWindow> mainWindow_;       // after mainForm_: goes first
    bool terminated_ = false;
    int exitCode_ = 0;
};
