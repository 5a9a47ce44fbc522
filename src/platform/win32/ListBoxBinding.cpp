#include "platform/win32/ListBoxBinding.h"

#include "platform/win32/Text.h"

ListBoxBinding::ListBoxBinding(const ControlDesc& desc, IDialogs& dialogs)
    : ControlBinding(desc, dialogs), model_(ModelOf<TListBox>(desc)) {}

void ListBoxBinding::Command(HWND from, UINT code) {
    if (code == LBN_SELCHANGE && !Mirroring())
        model_.SetItemIndex(static_cast<int>(SendMessageW(from, LB_GETCURSEL, 0, 0)));
}

void ListBoxBinding::CreateWindows(HWND parent) {
    AddWindow(parent, L"LISTBOX", "", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | TabStop(),
              WS_EX_CLIENTEDGE);
}

void ListBoxBinding::MirrorValue() {
    HWND list = Windows().front();
    if (shown_ != model_.Items()) {
        shown_ = model_.Items();
        SendMessageW(list, LB_RESETCONTENT, 0, 0);
        for (const std::string& item : shown_)
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
    }
    if (SendMessageW(list, LB_GETCURSEL, 0, 0) != model_.ItemIndex())
        SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(model_.ItemIndex()), 0);
}
