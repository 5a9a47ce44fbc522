#include "principal/commands/CommandLine.h"
#include "principal/commands/RemoteRequest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CommandRequest Request(int slot, std::string profile, RunAction action,
                       RequestedRun run = RequestedRun::Left) {
    return {slot, std::move(profile), action, run};
}

TEST(CommandLine, SwitchesInAnyFormAndOrder) {
    const struct {
        std::vector<std::string> arguments;
        CommandRequest expected;
    } cases[] = {
        {{"/start", "left"}, Request(1, "", RunAction::Start)},
        {{"-START", "Right"}, Request(1, "", RunAction::Start, RequestedRun::Right)},
        {{"--toggle", "middle"}, Request(1, "", RunAction::Toggle, RequestedRun::Middle)},
        {{"/toggle", "key"}, Request(1, "", RunAction::Toggle, RequestedRun::Key)},
        {{"/stop"}, Request(1, "", RunAction::Stop)},
        {{"/profile", "Pesca noturna"}, Request(1, "Pesca noturna", RunAction::None)},
        {{"/slot", "2"}, Request(2, "", RunAction::None)},
        {{"/start", "left", "/profile", "pesca", "-Slot", "2"}, Request(2, "pesca", RunAction::Start)},
        {{"--SLOT", "1", "/Stop", "/PROFILE", "a"}, Request(1, "a", RunAction::Stop)},
    };
    for (const auto& c : cases) {
        const ParsedCommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.error, "") << c.arguments[0];
        ASSERT_TRUE(parsed.request) << c.arguments[0];
        EXPECT_EQ(*parsed.request, c.expected) << c.arguments[0];
    }
    const ParsedCommandLine none = ParseCommandLine({});
    EXPECT_FALSE(none.request);
    EXPECT_EQ(none.error, "");
}

TEST(CommandLine, BadOrMissingArgumentsAreRefusedWithTheirReason) {
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"/bogus"}, "Opção desconhecida: /bogus"},
        {{"start", "left"}, "Opção desconhecida: start"},
        {{"/start"}, "Falta o valor de /start"},
        {{"/profile"}, "Falta o valor de /profile"},
        {{"/start", "up"}, "Valor inválido: /start up"},
        {{"/slot", "3"}, "Valor inválido: /slot 3"},
        {{"/slot", "02"}, "Valor inválido: /slot 02"},
        {{"/profile", ""}, "Valor inválido: /profile "},
        {{"/stop", "left"}, "Opção desconhecida: left"},
        {{"/start", "left", "/stop"}, "Use só uma de /start, /stop e /toggle"},
        {{"/slot", "2", "/slot", "2"}, "Opção repetida: /slot"},
        {{"/profile", "a", "/profile", "b"}, "Opção repetida: /profile"},
    };
    for (const auto& c : cases) {
        const ParsedCommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_FALSE(parsed.request) << c.error;
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(RemoteRequest, ARequestCrossesWhole) {
    for (const CommandRequest& request :
         {Request(1, "", RunAction::None), Request(2, "Pesca à noite", RunAction::Toggle, RequestedRun::Key),
          Request(1, std::string(40, 'x'), RunAction::Stop)}) {
        const auto decoded = DecodeRequest(kRemoteRequestTag, EncodeRequest(request));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, request);
    }
}

TEST(RemoteRequest, MalformedMessagesAreNotRequests) {
    const std::string good = EncodeRequest(Request(1, "Pesca", RunAction::Start));
    auto with = [&](std::size_t at, char byte) {
        std::string bytes = good;
        bytes[at] = byte;
        return bytes;
    };
    const struct {
        const char* what;
        std::uintptr_t tag;
        std::string bytes;
    } cases[] = {
        {"another tag", kRemoteRequestTag + 1, good},
        {"short", kRemoteRequestTag, good.substr(0, 3)},
        {"empty", kRemoteRequestTag, ""},
        {"long", kRemoteRequestTag, good.substr(0, 4) + std::string(161, 'x')},
        {"another version", kRemoteRequestTag, with(0, 2)},
        {"slot 3", kRemoteRequestTag, with(1, 3)},
        {"slot 0", kRemoteRequestTag, with(1, 0)},
        {"unknown verb", kRemoteRequestTag, with(2, 4)},
        {"unknown kind of run", kRemoteRequestTag, with(3, 4)},
        {"a name that is not one", kRemoteRequestTag, good.substr(0, 4) + "a\nb"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(DecodeRequest(c.tag, c.bytes)) << c.what;
}

} // namespace
