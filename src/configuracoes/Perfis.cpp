#include "configuracoes/Perfis.h"

#include "configuracoes/HotKeyRule.h"
#include "configuracoes/NomePerfil.h"
#include "settings/HotKeyOptions.h"
#include "settings/OtherCopyHotKeys.h"
#include "settings/ProfileFile.h"
#include "settings/ProfileKeys.h"
#include "settings/ProfileName.h"
#include "settings/ProfileValues.h"
#include "settings/ShortCutKeys.h"
#include "settings/Texts.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

constexpr char kExtension[] = "tapwick";

std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream file(PathOf(path), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad())
        return std::nullopt;
    return text.str();
}

bool WriteWholeFile(const std::string& path, const std::string& text) {
    std::ofstream file(PathOf(path), std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    return static_cast<bool>(file);
}

} // namespace

TfrmPerfis::TfrmPerfis(TOptionControls& shown, TPlatform& platform, bool secondInstance,
                       std::function<void(const ProfileEntry&)> apply)
    : shown_(shown), platform_(platform), secondInstance_(secondInstance), apply_(std::move(apply)) {
    lblPerfis.SetCaption(Tr(Txt::ProfilesCaption));
    lblAtalho.SetCaption(Tr(Txt::ProfileHotKey));
    lbPerfis.OnClick = [this] { ShowSelection(); };
    bbtSalvarComo.OnClick = [this] { bbtSalvarComoClick(); };
    bbtAplicar.OnClick = [this] { bbtAplicarClick(); };
    bbtRenomear.OnClick = [this] { bbtRenomearClick(); };
    bbtExcluir.OnClick = [this] { bbtExcluirClick(); };
    bbtExportar.OnClick = [this] { bbtExportarClick(); };
    bbtImportar.OnClick = [this] { bbtImportarClick(); };
    hokPerfil.OnChange = [this] { hokPerfilChange(); };
    hokPerfil.OwnName = OwnFieldName;
    bbtFechar.OnClick = [this] {
        if (HasWindow())
            Window().Close();
    };
    ShowSelection();
}

void TfrmPerfis::FormCreate() {
    ShowProfiles("");
}

template <class F> void TfrmPerfis::Told(F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        platform_.dialogs.ShowMessage(e.what());
    }
}

void TfrmPerfis::ShowProfiles(const std::string& select) {
    profiles_ = ListProfiles(platform_.registry);
    std::vector<std::string> names;
    int index = -1;
    for (const ProfileEntry& profile : profiles_) {
        if (SameProfileName(profile.name, select))
            index = static_cast<int>(names.size());
        names.push_back(profile.name);
    }
    lbPerfis.SetItems(std::move(names));
    lbPerfis.SetItemIndex(index);
    ShowSelection();
}

const ProfileEntry* TfrmPerfis::Selected() const {
    const int index = lbPerfis.ItemIndex();
    return index >= 0 && index < static_cast<int>(profiles_.size())
               ? &profiles_[static_cast<std::size_t>(index)]
               : nullptr;
}

void TfrmPerfis::ShowSelection() {
    const ProfileEntry* selected = Selected();
    for (TControl* control :
         std::initializer_list<TControl*>{&bbtAplicar, &bbtRenomear, &bbtExcluir, &bbtExportar, &hokPerfil})
        control->SetEnabled(selected != nullptr);
    hokPerfil.SetHotKey(selected ? ProfileHotKey(platform_.registry, secondInstance_, selected->number) : 0);
}

std::optional<std::string> TfrmPerfis::AskName(const std::string& name) {
    TfrmNomePerfil ask(name);
    platform_.dialogs.ShowModal(ask, *this);
    if (ask.Chosen() && !IsProfileName(*ask.Chosen())) {
        platform_.dialogs.ShowMessage(Tr(Txt::ProfileNameRule));
        return std::nullopt;
    }
    return ask.Chosen();
}

void TfrmPerfis::SaveAs(const std::string& name, const TOptionControls& options) {
    const std::optional<ProfileEntry> existing = FindProfile(platform_.registry, name);
    if (existing && !platform_.dialogs.Ask(Tr(Txt::ProfileReplace, existing->name)))
        return;
    Told([&] { SaveProfile(platform_.registry, name, options); });
    ShowProfiles(name);
}

void TfrmPerfis::bbtSalvarComoClick() {
    if (const std::optional<std::string> name = AskName(Selected() ? Selected()->name : ""))
        SaveAs(*name, shown_);
}

// The dialogs take the profile too, so that their confirmation keeps it.
void TfrmPerfis::bbtAplicarClick() {
    if (!Selected())
        return;
    const ProfileEntry profile = *Selected();
    apply_(profile);
    TOptionControls options;
    (void)ReadProfile(platform_.registry, profile.number, options);
    CopyProfileOptions(options, shown_);
}

void TfrmPerfis::bbtRenomearClick() {
    if (!Selected())
        return;
    const ProfileEntry profile = *Selected();
    if (const std::optional<std::string> name = AskName(profile.name)) {
        Told([&] { RenameProfile(platform_.registry, profile.number, *name); });
        ShowProfiles(*name);
    }
}

void TfrmPerfis::bbtExcluirClick() {
    if (!Selected() || !platform_.dialogs.Ask(Tr(Txt::ProfileDeleteAsk, Selected()->name)))
        return;
    Told([&] { DeleteProfile(platform_.registry, Selected()->number); });
    ShowProfiles("");
}

void TfrmPerfis::bbtExportarClick() {
    if (!Selected())
        return;
    const ProfileEntry profile = *Selected();
    const std::optional<std::string> path =
        platform_.dialogs.ChooseFile(*this, true, Tr(Txt::ProfileFileKind), kExtension, profile.name);
    if (!path)
        return;
    TOptionControls options;
    (void)ReadProfile(platform_.registry, profile.number, options);
    if (!WriteWholeFile(*path, ProfileFileText(profile.name, options)))
        platform_.dialogs.ShowMessage(Tr(Txt::ProfileFileFailed, *path));
}

void TfrmPerfis::bbtImportarClick() {
    const std::optional<std::string> path =
        platform_.dialogs.ChooseFile(*this, false, Tr(Txt::ProfileFileKind), kExtension, "");
    if (!path)
        return;
    const std::optional<std::string> text = ReadWholeFile(*path);
    if (!text)
        return platform_.dialogs.ShowMessage(Tr(Txt::ProfileFileFailed, *path));
    TOptionControls options;
    const std::optional<ImportedProfile> imported = ReadProfileFile(*text, options);
    if (!imported)
        return platform_.dialogs.ShowMessage(Tr(Txt::ProfileFileRefused));
    if (!imported->rejectedLines.empty()) {
        std::string report = Tr(Txt::ProfileFileValuesReset);
        for (const std::string& line : imported->rejectedLines)
            report += "\r" + line;
        platform_.dialogs.ShowMessage(report);
    }
    SaveAs(imported->name, options);
}

// The rule of the run hotkeys' fields, against the hotkeys the dialogs show and this copy's other profiles'
// ones; a key the other copy holds is refused at once, as the change is stored at once.
void TfrmPerfis::hokPerfilChange() {
    if (!Selected())
        return;
    const int number = Selected()->number;
    const TShortCut stored = ProfileHotKey(platform_.registry, secondInstance_, number);
    const TShortCut value = hokPerfil.HotKey();
    const std::vector<TShortCut> otherCopy =
        OtherCopyHotKeys(platform_.registry, platform_.claims, secondInstance_);
    if (value != 0 && std::ranges::find(otherCopy, value) != otherCopy.end()) {
        platform_.dialogs.ShowMessage(Tr(Txt::HotKeyOfOtherCopy, ShortCutText(value)));
        return hokPerfil.SetHotKey(stored);
    }
    std::vector<TShortCut> taken;
    for (const HotKeyOption& option : kHotKeyOptions)
        taken.push_back((shown_.*option.field).HotKey());
    for (const ProfileHotKeyEntry& other : ProfileHotKeys(platform_.registry, secondInstance_))
        if (other.number != number)
            taken.push_back(other.key);
    if (const std::optional<TShortCut> instead = RuledHotKey(value, taken, stored, platform_.dialogs))
        return hokPerfil.SetHotKey(*instead);
    Told([&] { SetProfileHotKey(platform_.registry, secondInstance_, number, value); });
}
