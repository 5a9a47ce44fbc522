#pragma once
// The command line: Tapwick.exe [/slot 2] [/profile NAME] [/start KIND | /stop | /toggle KIND], KIND one
// of left, right, middle and key. Switches take "/", "-" or "--" and any case.
#include "principal/engine/RunKind.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class RequestedRun : std::uint8_t { Left, Right, Middle, Key };
enum class RunAction : std::uint8_t { None, Start, Stop, Toggle };

// What the copy of a slot is asked to do: the profile first, then the action.
struct CommandRequest {
    int slot = 1;
    std::string profile; // empty: none
    RunAction action = RunAction::None;
    RequestedRun run = RequestedRun::Left;
    bool operator==(const CommandRequest&) const = default;
};

struct ParsedCommandLine {
    // Nothing when there are no arguments (the program starts as usual) or when they are wrong.
    std::optional<CommandRequest> request;
    // Why the arguments are wrong, in the current language; empty when they are not.
    std::string error;
};

// The arguments after the program's own name.
[[nodiscard]] ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The run that delivers a requested kind.
[[nodiscard]] RunKind RunKindOf(RequestedRun run);

// What the process that was given the arguments ends with.
namespace ExitCode {
constexpr int Done = 0;
constexpr int BadArgument = 1; // a bad argument or an unknown profile: nothing changed
constexpr int Unreachable = 2; // no copy of the slot could be reached
} // namespace ExitCode
