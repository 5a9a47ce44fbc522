#pragma once
#include "platform/Types.h"

#include <exception>
#include <optional>
#include <string>

class TForm;

// What a point capture shows beside the pointer: the name of the coordinates it takes (the screen's or
// a window's) before them, and under them how to pick a point or cancel.
struct CaptureWords {
    std::string coordinates;
    std::string instruction;
};

class IDialogs {
public:
    virtual ~IDialogs() = default;
    // Caption = the application title, no icon, one OK; '\r' separates lines. Returns when closed.
    virtual void ShowMessage(const std::string& text) = 0;
    // The default error report: the application title, an error icon, one OK.
    virtual void ShowError(const std::string& text) = 0;
    // A question with the system's "Yes" and "No", captioned as a message; true for "Yes".
    virtual bool Ask(const std::string& text) = 0;
    // The system's dialog to pick a file to read, or (save) a name to write, over `owner`: files of the
    // kind named, whose names end in "." and the extension, the suggested name filled in. The path in
    // UTF-8; nothing when the user cancels.
    [[nodiscard]] virtual std::optional<std::string> ChooseFile(TForm& owner, bool save,
                                                                const std::string& kindName,
                                                                const std::string& extension,
                                                                const std::string& suggestedName) = 0;
    // Builds the form's window, runs it modally and returns when it has closed.
    virtual void ShowModal(TForm& form) = 0;
    // The same over another modal form, whose window owns the form's and is disabled meanwhile.
    virtual void ShowModal(TForm& form, TForm& owner) = 0;
    // Hides `form` and the forms that own it (all but the main window) while the user points at the
    // screen, then shows them again. Returns the point clicked with the left button, in physical screen
    // pixels, or with inWindow in the client coordinates of the top-level window under it; nothing when
    // the user cancels (Esc or the right button). Nothing beneath receives the click. The words are shown
    // beside the pointer.
    [[nodiscard]] virtual std::optional<TPoint> CapturePoint(TForm& form, bool inWindow,
                                                             const CaptureWords& words) = 0;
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
