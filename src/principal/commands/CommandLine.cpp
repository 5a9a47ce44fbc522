#include "principal/commands/CommandLine.h"

#include "settings/ProfileName.h"
#include "settings/Texts.h"

#include <array>
#include <cctype>

namespace {

constexpr std::array kRequestedRunNames = {"left", "right", "middle", "key"};

std::string Lowered(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The switch's word without its "/", "-" or "--", in lower case; empty when it has none of those.
std::string SwitchWord(const std::string& argument) {
    for (const char* prefix : {"--", "-", "/"})
        if (argument.rfind(prefix, 0) == 0)
            return Lowered(argument.substr(std::char_traits<char>::length(prefix)));
    return {};
}

std::optional<RequestedRun> KindNamed(const std::string& word) {
    const std::string lowered = Lowered(word);
    for (std::size_t i = 0; i < kRequestedRunNames.size(); ++i)
        if (lowered == kRequestedRunNames[i])
            return static_cast<RequestedRun>(i);
    return std::nullopt;
}

ParsedCommandLine Refused(std::string error) {
    return {std::nullopt, std::move(error)};
}

} // namespace

RunKind RunKindOf(RequestedRun run) {
    switch (run) {
    case RequestedRun::Left:
        return RunKind::Left;
    case RequestedRun::Right:
        return RunKind::Right;
    case RequestedRun::Middle:
        return RunKind::Middle;
    case RequestedRun::Key:
        return RunKind::Key;
    }
    return RunKind::None;
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return {};
    CommandRequest request;
    bool slotGiven = false, profileGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const std::string word = SwitchWord(argument);
        const bool takesValue = word == "slot" || word == "profile" || word == "start" || word == "toggle";
        if (!takesValue && word != "stop")
            return Refused(Tr(Txt::CommandLineUnknown, argument));
        if (takesValue && i + 1 == arguments.size())
            return Refused(Tr(Txt::CommandLineMissingValue, argument));
        const std::string value = takesValue ? arguments[++i] : std::string();
        if (word == "slot") {
            if (slotGiven)
                return Refused(Tr(Txt::CommandLineTwice, argument));
            if (value != "1" && value != "2")
                return Refused(Tr(Txt::CommandLineBadValue, argument + " " + value));
            slotGiven = true;
            request.slot = value == "2" ? 2 : 1;
        } else if (word == "profile") {
            if (profileGiven)
                return Refused(Tr(Txt::CommandLineTwice, argument));
            if (!IsProfileName(value))
                return Refused(Tr(Txt::CommandLineBadValue, argument + " " + value));
            profileGiven = true;
            request.profile = value;
        } else {
            if (request.action != RunAction::None)
                return Refused(Tr(Txt::CommandLineOneAction));
            request.action = word == "stop"    ? RunAction::Stop
                             : word == "start" ? RunAction::Start
                                               : RunAction::Toggle;
            if (takesValue) {
                const std::optional<RequestedRun> kind = KindNamed(value);
                if (!kind)
                    return Refused(Tr(Txt::CommandLineBadValue, argument + " " + value));
                request.run = *kind;
            }
        }
    }
    return {request, {}};
}
