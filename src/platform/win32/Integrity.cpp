#include "platform/win32/Integrity.h"

#include "platform/win32/Handles.h"

#include <cstdint>
#include <vector>

std::optional<DWORD> ProcessIntegrityLevel(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return std::nullopt;
    const UniqueHandle ownedToken(token);
    DWORD size = 0;
    GetTokenInformation(token, TokenIntegrityLevel, nullptr, 0, &size);
    if (size < sizeof(TOKEN_MANDATORY_LABEL))
        return std::nullopt;
    // Whole 64-bit words keep the label's pointer aligned.
    std::vector<std::uint64_t> buffer((size + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t));
    if (!GetTokenInformation(token, TokenIntegrityLevel, buffer.data(), size, &size))
        return std::nullopt;
    const PSID sid = reinterpret_cast<const TOKEN_MANDATORY_LABEL*>(buffer.data())->Label.Sid;
    if (!IsValidSid(sid) || *GetSidSubAuthorityCount(sid) == 0)
        return std::nullopt;
    return *GetSidSubAuthority(sid, *GetSidSubAuthorityCount(sid) - 1u);
}

WindowIntegrity::WindowIntegrity() : ownLevel_(ProcessIntegrityLevel(GetCurrentProcess())) {}

IntegrityRank WindowIntegrity::Compare(HWND window) {
    if (window == lastWindow_) // null at first, whose answer is Unreadable too
        return lastRank_;
    DWORD processId = 0;
    if (!ownLevel_ || !GetWindowThreadProcessId(window, &processId) || processId == 0)
        return IntegrityRank::Unreadable;
    const UniqueHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    if (!process)
        return IntegrityRank::Unreadable;
    const std::optional<DWORD> level = ProcessIntegrityLevel(process.Get());
    if (!level)
        return IntegrityRank::Unreadable;
    lastWindow_ = window;
    lastRank_ = *level > *ownLevel_    ? IntegrityRank::Higher
                : *level == *ownLevel_ ? IntegrityRank::Equal
                                       : IntegrityRank::Lower;
    return lastRank_;
}
