#pragma once
#include <string>

// Names that one process at a time may hold among the processes of this logon session; those of other
// sessions (another user's, a remote desktop's) neither see nor take them.
class ISessionClaims {
public:
    virtual ~ISessionClaims() = default;
    // Takes name at once and for the rest of the process: false when a live process of this session
    // holds it already. Of processes that ask together, exactly one gets it.
    [[nodiscard]] virtual bool Claim(const std::string& name) = 0;
    // Another live process of this session holds name.
    [[nodiscard]] virtual bool HeldElsewhere(const std::string& name) = 0;
};
