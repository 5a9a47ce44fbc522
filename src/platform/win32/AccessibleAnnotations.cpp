#include <initguid.h> // the annotation GUIDs are defined here, once

#include "platform/win32/AccessibleAnnotations.h"

#include "platform/win32/Text.h"

#include <algorithm>

AccessibleAnnotations::AccessibleAnnotations() {
    const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    uninitialize_ = SUCCEEDED(started); // S_FALSE too: each success is undone once
    void* services = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                   &services)))
        services_ = static_cast<IAccPropServices*>(services);
}

AccessibleAnnotations::~AccessibleAnnotations() {
    Clear();
    if (services_)
        services_->Release();
    if (uninitialize_)
        CoUninitialize();
}

void AccessibleAnnotations::Set(HWND window, const std::string& name) {
    if (!services_ || !window)
        return;
    if (SUCCEEDED(services_->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                            PROPID_ACC_NAME, Widen(name).c_str())) &&
        std::find(named_.begin(), named_.end(), window) == named_.end())
        named_.push_back(window);
}

void AccessibleAnnotations::Clear() {
    if (services_)
        for (HWND window : named_)
            if (IsWindow(window)) {
                MSAAPROPID name = PROPID_ACC_NAME;
                services_->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name, 1);
            }
    named_.clear();
}
