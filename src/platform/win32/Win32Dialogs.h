#pragma once
// Message boxes and modal forms. Every modal loop keeps dispatching messages, so timers and hotkeys go on.
#include "platform/Dialogs.h"

#include <windows.h>

#include <string>

class TApplication;

class Win32Dialogs final : public IDialogs {
public:
    explicit Win32Dialogs(TApplication& app) : app_(app) {}

    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    bool Ask(const std::string& text) override;
    std::optional<std::string> ChooseFile(TForm& owner, bool save, const std::string& kindName,
                                          const std::string& extension,
                                          const std::string& suggestedName) override;
    // The form's window is owned by the main window, which stays disabled until the form closes.
    void ShowModal(TForm& form) override;
    void ShowModal(TForm& form, TForm& owner) override;
    std::optional<TPoint> CapturePoint(TForm& form, bool inWindow, const CaptureWords& words) override;

private:
    HWND BoxOwner() const;
    void Box(const std::string& text, unsigned style);
    void RunModal(TForm& form, HWND owner);

    TApplication& app_;
};

// A message's text for a message box: a carriage return alone becomes a line break.
std::wstring MessageBoxText(const std::string& utf8);
