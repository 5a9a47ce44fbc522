#include "principal/commands/RemoteRequest.h"

#include "settings/ProfileName.h"

namespace {
constexpr std::uint8_t kVersion = 1;
constexpr std::size_t kFixedBytes = 4;
// 40 characters of at most 4 bytes each.
constexpr std::size_t kLongestName = 160;
} // namespace

std::string EncodeRequest(const CommandRequest& request) {
    std::string bytes;
    bytes += static_cast<char>(kVersion);
    bytes += static_cast<char>(request.slot);
    bytes += static_cast<char>(request.action);
    bytes += static_cast<char>(request.run);
    return bytes + request.profile;
}

std::optional<CommandRequest> DecodeRequest(std::uintptr_t tag, const std::string& bytes) {
    if (tag != kRemoteRequestTag || bytes.size() < kFixedBytes || bytes.size() > kFixedBytes + kLongestName)
        return std::nullopt;
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    if (byte(0) != kVersion || (byte(1) != 1 && byte(1) != 2) ||
        byte(2) > static_cast<std::uint8_t>(RunAction::Toggle) ||
        byte(3) > static_cast<std::uint8_t>(RequestedRun::Key))
        return std::nullopt;
    CommandRequest request;
    request.slot = byte(1);
    request.action = static_cast<RunAction>(byte(2));
    request.run = static_cast<RequestedRun>(byte(3));
    request.profile = bytes.substr(kFixedBytes);
    if (!request.profile.empty() && !IsProfileName(request.profile))
        return std::nullopt;
    return request;
}
