#pragma once
// Names that screen readers give windows which no label names (or names wrongly), set through the
// system's accessibility annotations. Where the system offers none, the windows keep the names their
// labels give them.
#include <windows.h>

#include <oleacc.h>

#include <string>
#include <vector>

class AccessibleAnnotations {
public:
    AccessibleAnnotations();
    ~AccessibleAnnotations();
    AccessibleAnnotations(const AccessibleAnnotations&) = delete;
    AccessibleAnnotations& operator=(const AccessibleAnnotations&) = delete;

    // Names the window (UTF-8), or names it anew.
    void Set(HWND window, const std::string& name);
    // Forgets every name set, while the windows still exist.
    void Clear();

private:
    bool uninitialize_ = false; // this object's start of COM is to be undone
    IAccPropServices* services_ = nullptr;
    std::vector<HWND> named_;
};
