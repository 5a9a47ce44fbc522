#include "app/CommandLineClient.h"

#include "platform/win32/ConsoleReport.h"
#include "platform/win32/CopyDataSender.h"
#include "platform/win32/Handles.h"
#include "platform/win32/SystemLibrary.h"
#include "platform/win32/Text.h"
#include "principal/commands/RemoteRequest.h"
#include "principal/instances/InstanceSlot.h"
#include "settings/OptionsKey.h"
#include "settings/ProfileStore.h"
#include "settings/Registry.h"
#include "settings/Texts.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

// Bound at run time from the system folder, as every DLL beyond the few that every process has: a
// shell32.dll put beside the exe is never loaded.
std::vector<std::string> Arguments() {
    using SplitFn = LPWSTR*(WINAPI*)(LPCWSTR, int*);
    const SystemLibrary shell32(L"shell32.dll");
    const auto split = shell32.Function<SplitFn>("CommandLineToArgvW");
    int count = 0;
    LPWSTR* words = split ? split(GetCommandLineW(), &count) : nullptr;
    std::vector<std::string> arguments;
    for (int i = 1; words && i < count; ++i)
        arguments.push_back(Narrow(words[i]));
    LocalFree(words);
    return arguments;
}

// The messages speak the language the slot's copy speaks.
void SpeakLanguageOf(IRegistryStore& registry, int slot) {
    TRegistry options(registry);
    if (!options.OpenKeyReadOnly(OptionsKeyPath(slot == 2)) || !options.ValueExists("Language"))
        return;
    try {
        SetLanguage(options.ReadString("Language") == kLanguageCodes[1] ? Language::English
                                                                        : Language::Portuguese);
    } catch (const std::exception&) {
    }
}

bool SlotHeld(int slot) {
    UniqueHandle claim(
        OpenMutexW(SYNCHRONIZE, FALSE, Widen(std::string("Local\\") + kSlotClaimNames[slot - 1]).c_str()));
    return claim || GetLastError() == ERROR_ACCESS_DENIED;
}

// A copy started now takes slot 1 when it is free, and slot 2 otherwise.
bool NewCopyWouldTake(int slot) {
    return slot == 1 ? !SlotHeld(1) : SlotHeld(1) && !SlotHeld(2);
}

// Starts a copy as the user would, then hands it the request as soon as it answers.
std::intptr_t StartCopyAndSend(const std::string& bytes) {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    std::wstring commandLine = L"\"" + path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started))
        return RequestReply::NotTaken;
    UniqueHandle process(started.hProcess);
    UniqueHandle thread(started.hThread);
    WaitForInputIdle(process.Get(), 10000);
    constexpr int kTries = 150; // 30 s, for a loaded machine
    for (int i = 0; i < kTries; ++i) {
        if (const std::intptr_t reply = SendToOtherCopies(kRemoteRequestTag, bytes))
            return reply;
        if (WaitForSingleObject(process.Get(), 200) == WAIT_OBJECT_0)
            break;
    }
    return RequestReply::NotTaken;
}

int Refuse(const std::string& reason, int code) {
    ReportToUser(reason, kApplicationTitle);
    return code;
}

} // namespace

std::optional<int> ActOnCommandLine(IRegistryStore& registry) {
    const std::vector<std::string> arguments = Arguments();
    if (arguments.empty())
        return std::nullopt;
    SpeakLanguageOf(registry, 1);
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.request)
        return Refuse(parsed.error + "\r" + Tr(Txt::CommandLineUsage), ExitCode::BadArgument);
    const CommandRequest& request = *parsed.request;
    if (request.slot == 2)
        SpeakLanguageOf(registry, 2);
    // Found here too, so that an unknown name starts no copy.
    if (!request.profile.empty() && !FindProfile(registry, request.profile))
        return Refuse(Tr(Txt::CommandLineUnknownProfile, request.profile), ExitCode::BadArgument);

    const std::string bytes = EncodeRequest(request);
    std::intptr_t reply = SendToOtherCopies(kRemoteRequestTag, bytes);
    if (reply == RequestReply::NotTaken && NewCopyWouldTake(request.slot))
        reply = StartCopyAndSend(bytes);
    switch (reply) {
    case RequestReply::Done:
        return ExitCode::Done;
    case RequestReply::UnknownProfile:
        return Refuse(Tr(Txt::CommandLineUnknownProfile, request.profile), ExitCode::BadArgument);
    default:
        return Refuse(Tr(Txt::CommandLineUnreachable, std::to_string(request.slot)), ExitCode::Unreachable);
    }
}
