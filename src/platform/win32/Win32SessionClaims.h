#pragma once
#include "platform/SessionClaims.h"
#include "platform/win32/Handles.h"

#include <vector>

// A claim is a named mutex of the session's own namespace that this process made: it lasts as long as a
// handle to it is open, so the system drops the claim of a process that ends, however it ends.
class Win32SessionClaims final : public ISessionClaims {
public:
    bool Claim(const std::string& name) override;
    bool HeldElsewhere(const std::string& name) override;

private:
    std::vector<UniqueHandle> held_; // open for the life of the process
};
