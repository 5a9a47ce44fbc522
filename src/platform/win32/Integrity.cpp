#include "platform/win32/Integrity.h"

#include "platform/win32/Handles.h"

#include <cstdint>
#include <vector>

namespace {
IntegrityLevel Unread() {
    return {std::nullopt, GetLastError() == ERROR_ACCESS_DENIED};
}
} // namespace

IntegrityLevel ProcessIntegrityLevel(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return Unread();
    const UniqueHandle ownedToken(token);
    DWORD size = 0;
    GetTokenInformation(token, TokenIntegrityLevel, nullptr, 0, &size);
    if (size < sizeof(TOKEN_MANDATORY_LABEL))
        return Unread();
    // Whole 64-bit words keep the label's pointer aligned.
    std::vector<std::uint64_t> buffer((size + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t));
    if (!GetTokenInformation(token, TokenIntegrityLevel, buffer.data(), size, &size))
        return Unread();
    const PSID sid = reinterpret_cast<const TOKEN_MANDATORY_LABEL*>(buffer.data())->Label.Sid;
    if (!IsValidSid(sid) || *GetSidSubAuthorityCount(sid) == 0)
        return {};
    return {*GetSidSubAuthority(sid, *GetSidSubAuthorityCount(sid) - 1u)};
}

WindowIntegrity::WindowIntegrity() : ownLevel_(ProcessIntegrityLevel(GetCurrentProcess()).level) {}

IntegrityRank WindowIntegrity::Compare(HWND window) {
    if (window == lastWindow_) // null at first, whose answer is Unreadable too
        return lastRank_;
    const IntegrityRank rank = Read(window);
    if (rank != IntegrityRank::Unreadable) {
        lastWindow_ = window;
        lastRank_ = rank;
    }
    return rank;
}

// A process this program may not even look into is one the system shields it from: an elevated one
// whose token a standard user cannot open, or a protected one.
IntegrityRank WindowIntegrity::Read(HWND window) const {
    DWORD processId = 0;
    if (!ownLevel_ || !GetWindowThreadProcessId(window, &processId) || processId == 0)
        return IntegrityRank::Unreadable;
    const UniqueHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    const IntegrityLevel other = process ? ProcessIntegrityLevel(process.Get()) : Unread();
    if (!other.level)
        return other.denied ? IntegrityRank::AccessDenied : IntegrityRank::Unreadable;
    return *other.level > *ownLevel_    ? IntegrityRank::Higher
           : *other.level == *ownLevel_ ? IntegrityRank::Equal
                                        : IntegrityRank::Lower;
}
