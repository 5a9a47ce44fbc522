#pragma once
// A command line's request as it travels to the running copy in a WM_COPYDATA message: the tag below,
// then the bytes version (1), slot, action, kind of run, and the profile's name in UTF-8 (none: no
// profile). The copy checks all of it and does nothing with a message that fails a check.
#include "principal/commands/CommandLine.h"

#include <cstdint>
#include <optional>
#include <string>

inline constexpr std::uintptr_t kRemoteRequestTag = 0x54617077; // "Tapw"

[[nodiscard]] std::string EncodeRequest(const CommandRequest& request);
// Nothing unless the tag, the size, the version, every field and the name are right.
[[nodiscard]] std::optional<CommandRequest> DecodeRequest(std::uintptr_t tag, const std::string& bytes);

// The copy's answer, the message's result.
namespace RequestReply {
constexpr std::intptr_t NotTaken = 0; // malformed, or for the other slot: nothing done
constexpr std::intptr_t Done = 1;
constexpr std::intptr_t UnknownProfile = 2; // nothing done
} // namespace RequestReply
