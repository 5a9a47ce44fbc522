// The main window's profiles: applying one, from the tray, a dialog or its hotkey, and the requests of the
// command line.
#include "principal/Principal.h"
#include "principal/commands/RemoteRequest.h"
#include "settings/ApplyProfile.h"
#include "settings/ProfileStore.h"
#include "settings/Texts.h"

void TfrmPrincipal::ApplyProfile(const ProfileEntry& profile) {
    // Stopped only when running: a stop shows the hidden window when "Exibir ao parar" says so.
    if (run_.Running())
        run_.Stop();
    const std::vector<std::string> failures =
        ::ApplyProfile(platform_.registry, profile, *this, FSecondInstance);
    if (!failures.empty())
        platform_.dialogs.ShowMessage(ProfileValuesReport(profile.name, failures));
}

void TfrmPrincipal::ApplyProfileNumbered(int number) {
    for (const ProfileEntry& profile : ListProfiles(platform_.registry))
        if (profile.number == number)
            return ApplyProfile(profile);
}

std::intptr_t TfrmPrincipal::CopyData(std::uintptr_t tag, const std::string& bytes) {
    const std::optional<CommandRequest> request = DecodeRequest(tag, bytes);
    if (!request || request->slot != (FSecondInstance ? 2 : 1))
        return RequestReply::NotTaken;
    std::optional<ProfileEntry> profile;
    if (!request->profile.empty() && !(profile = FindProfile(platform_.registry, request->profile)))
        return RequestReply::UnknownProfile;
    if (profile)
        ApplyProfile(*profile);
    const RunKind kind = RunKindOf(request->run);
    // A run the command line starts lasts until it is stopped: no key of its own is held.
    if (request->action == RunAction::Stop || (request->action == RunAction::Toggle && run_.Kind() == kind))
        run_.Stop();
    else if (request->action == RunAction::Start || request->action == RunAction::Toggle)
        run_.Start(kind, 0);
    return RequestReply::Done;
}
