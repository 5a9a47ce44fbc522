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
