#pragma once
// A list box: the user's selection goes through the model, which raises OnClick.
#include "platform/win32/ControlBindings.h"

class ListBoxBinding : public ControlBinding {
public:
    ListBoxBinding(const ControlDesc& desc, IDialogs& dialogs);
    void Command(HWND from, UINT code) override;

protected:
    void CreateWindows(HWND parent) override;
    void MirrorValue() override;

private:
    TListBox& model_;
    // The items the window holds, to fill it again only when they change.
    std::vector<std::string> shown_;
};
