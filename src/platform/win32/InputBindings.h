#pragma once
// The controls the user types into: an edit field and a hotkey field.
#include "platform/win32/ControlBindings.h"

#include <commctrl.h>

// An edit field. Each typed character passes the model's key filter first, and so does each character of
// a paste; every change of the text goes to the model (which raises OnChange only on a real change); leaving
// the field for another control of the same form is the model's Exit. MaxLength limits typing only: program
// writes are taken whole.
class EditBinding : public ControlBinding {
public:
    EditBinding(const ControlDesc& desc, IDialogs& dialogs);
    void Command(HWND from, UINT code) override;
    HBRUSH CtlColor(HDC) override { return nullptr; }

protected:
    void CreateWindows(HWND parent) override;
    void MirrorValue() override;

private:
    static LRESULT CALLBACK FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);
    // The character to hand on to the field, 0 when the filter discards it.
    WPARAM FilterChar(WPARAM ch);

    TEdit& model_;
};

// A hotkey field (msctls_hotkey32). Each user edit goes to the model, which raises OnChange; a program
// write shows the model's key and raises nothing. The field reads empty while a modifier alone is held
// (under Wine) and after one is let go: only Backspace or Delete makes that a clearing, and the field
// shows the model's value again once the modifier is up or the focus has left. A press of the middle or
// a side mouse button on the focused field is a user edit too; the field stays the system's control, and
// a value the control cannot name (a mouse button) is drawn over it by the model's own name for it.
class HotKeyBinding : public ControlBinding {
public:
    HotKeyBinding(const ControlDesc& desc, IDialogs& dialogs);
    void Command(HWND from, UINT code) override;
    HBRUSH CtlColor(HDC) override { return nullptr; }

protected:
    void CreateWindows(HWND parent) override;
    void MirrorValue() override;

private:
    static LRESULT CALLBACK FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);
    // The press of a mouse button on the focused field (virtual-key code 4 to 6).
    void ButtonPressed(std::uint8_t button, WPARAM keys);
    // Draws the model's own name for its value over the control, when it has one.
    void PaintOwnName(HWND field);

    THotKey& model_;
    bool clearing_ = false; // Backspace or Delete is going down
};
