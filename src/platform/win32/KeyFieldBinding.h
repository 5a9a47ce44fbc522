#pragma once
// A field that takes the key pressed in it, any key with any of Ctrl, Shift and Alt, into an edit's model
// as its word in digits (settings/PressKey.h), and shows the key's name. From the keyboard: Tab and
// Shift+Tab leave it and Esc closes the dialog, as everywhere; Backspace empties it; Enter (or a click)
// makes it wait for one key that it takes whatever it is, Tab, Esc, Enter and a lone modifier included.
#include "platform/win32/ControlBindings.h"

class KeyFieldBinding : public ControlBinding {
public:
    KeyFieldBinding(const ControlDesc& desc, IDialogs& dialogs);
    HBRUSH CtlColor(HDC) override { return nullptr; }

protected:
    void CreateWindows(HWND parent) override;
    void MirrorValue() override;

private:
    static LRESULT CALLBACK FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);
    // The dialog's code for a key that comes to the field: every key but the dialog's own while unarmed.
    LRESULT DialogCode(const MSG* message) const;
    void KeyDown(WPARAM code, LPARAM flags);
    void KeyUp(WPARAM code);
    void Take(std::uint8_t code, bool numpad, bool withModifiers);
    void Arm(bool armed);

    TEdit& model_;
    bool armed_ = false;
    // A modifier pressed alone while armed: taken as the key when it comes up with nothing between.
    std::uint8_t loneModifier_ = 0;
};
