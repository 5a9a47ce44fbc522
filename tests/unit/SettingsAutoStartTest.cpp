#include "configuracoes/Configuracoes.h"
#include "fakes/FakePlatform.h"
#include "fakes/RegistryNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::string kOldPath = "\"D:\\Antigo\\Tapwick.exe\"";
// The fake system's Program Files folder holds the first; any user may replace the second.
const std::string kInProgramFiles = "C:\\Programas\\Tapwick\\Tapwick.exe";
const std::string kElsewhere = "C:\\Ferramentas\\Tapwick.exe";
const std::string kNeedsAdmin =
    "\"Iniciar com o Windows\" continua ativado: a entrada vale para todos os usuários deste computador e "
    "só pode ser removida com direitos de administrador.\rExecute o Tapwick como administrador para "
    "desativar esta opção.";

// Where the slot's entry stands in one Run key: absent, with another path, or with the running one.
enum class At { None, Old, New };
struct Entries {
    At machine, user;
    bool operator==(const Entries&) const = default;
};

At Read(const FakeRegistry& r, RegRoot root, const std::string& runningPath) {
    const RegValue* v = r.Get(root, kRunKey, kAutoStart1);
    if (!v)
        return At::None;
    return std::string(v->data.begin(), v->data.end()) == "\"" + runningPath + "\"" + '\0' ? At::New
                                                                                           : At::Old;
}

void Seed(FakeRegistry& r, RegRoot root, At at, const std::string& runningPath) {
    FakeRegistry::Key& key = r.keys[FakeRegistry::KeyId(root, kRunKey)];
    key.values.erase("VOSKTAPWICKAUTOSTART1");
    if (at != At::None)
        r.PutString(root, kRunKey, kAutoStart1, at == At::New ? "\"" + runningPath + "\"" : kOldPath);
}

enum class Change { StartUp, TurnOn, TurnOff };

// The entry at start-up, and when the settings dialog's confirmation turns the box on or off, by the
// process's rights and where its executable lies. Each row ends with a confirmation whose other options
// must all be saved, whatever happened to the entry.
TEST(AutoStartEntry, FollowsTheRightsOfTheProcessAndWhereItsExecutableLies) {
    constexpr At _ = At::None, O = At::Old, N = At::New;
    constexpr bool Elevated = true, Standard = false, InProgramFiles = true, Elsewhere = false;
    struct Case {
        bool elevated;
        bool inProgramFiles;
        Entries before;
        Change change;
        Entries after;
        bool box;
        bool needsAdmin;
    };
    // clang-format off
    const Case cases[] = {
        // A found entry is rewritten where it is. A machine-wide one stays as it is where the process may
        // not write there, or where its executable lies outside Program Files; one that already names the
        // running executable is not written again.
        {Elevated, InProgramFiles, {_, _}, Change::StartUp, {_, _}, false, false},
        {Elevated, InProgramFiles, {O, _}, Change::StartUp, {N, _}, true,  false},
        {Elevated, InProgramFiles, {_, O}, Change::StartUp, {_, N}, true,  false},
        {Elevated, InProgramFiles, {O, O}, Change::StartUp, {N, N}, true,  false},
        {Elevated, InProgramFiles, {N, _}, Change::StartUp, {N, _}, true,  false},
        {Elevated, InProgramFiles, {N, O}, Change::StartUp, {N, N}, true,  false},
        {Elevated, Elsewhere,      {_, _}, Change::StartUp, {_, _}, false, false},
        {Elevated, Elsewhere,      {O, _}, Change::StartUp, {O, _}, true,  false},
        {Elevated, Elsewhere,      {_, O}, Change::StartUp, {_, N}, true,  false},
        {Elevated, Elsewhere,      {O, O}, Change::StartUp, {O, N}, true,  false},
        {Standard, InProgramFiles, {_, _}, Change::StartUp, {_, _}, false, false},
        {Standard, InProgramFiles, {O, _}, Change::StartUp, {O, _}, true,  false},
        {Standard, InProgramFiles, {_, O}, Change::StartUp, {_, N}, true,  false},
        {Standard, InProgramFiles, {O, O}, Change::StartUp, {O, N}, true,  false},
        {Standard, InProgramFiles, {_, N}, Change::StartUp, {_, N}, true,  false},
        {Standard, Elsewhere,      {O, _}, Change::StartUp, {O, _}, true,  false},
        {Standard, Elsewhere,      {_, O}, Change::StartUp, {_, N}, true,  false},
        // A new entry goes machine-wide only where the process may write there and its executable lies in
        // Program Files, else to this user's key; an entry found is treated as at start-up.
        {Elevated, InProgramFiles, {_, _}, Change::TurnOn,  {N, _}, true,  false},
        {Elevated, InProgramFiles, {O, _}, Change::TurnOn,  {N, _}, true,  false},
        {Elevated, InProgramFiles, {_, O}, Change::TurnOn,  {_, N}, true,  false},
        {Elevated, InProgramFiles, {O, O}, Change::TurnOn,  {N, N}, true,  false},
        {Elevated, Elsewhere,      {_, _}, Change::TurnOn,  {_, N}, true,  false},
        {Elevated, Elsewhere,      {O, _}, Change::TurnOn,  {O, _}, true,  false},
        {Elevated, Elsewhere,      {_, O}, Change::TurnOn,  {_, N}, true,  false},
        {Standard, InProgramFiles, {_, _}, Change::TurnOn,  {_, N}, true,  false},
        {Standard, InProgramFiles, {O, _}, Change::TurnOn,  {O, _}, true,  false},
        {Standard, InProgramFiles, {_, O}, Change::TurnOn,  {_, N}, true,  false},
        {Standard, InProgramFiles, {O, O}, Change::TurnOn,  {O, N}, true,  false},
        {Standard, Elsewhere,      {_, _}, Change::TurnOn,  {_, N}, true,  false},
        {Standard, Elsewhere,      {O, _}, Change::TurnOn,  {O, _}, true,  false},
        // Off deletes what may be deleted, wherever the executable lies; a machine-wide entry that stays
        // keeps the box on, and says why.
        {Elevated, InProgramFiles, {_, _}, Change::TurnOff, {_, _}, false, false},
        {Elevated, InProgramFiles, {O, _}, Change::TurnOff, {_, _}, false, false},
        {Elevated, InProgramFiles, {_, O}, Change::TurnOff, {_, _}, false, false},
        {Elevated, InProgramFiles, {O, O}, Change::TurnOff, {_, _}, false, false},
        {Elevated, Elsewhere,      {O, O}, Change::TurnOff, {_, _}, false, false},
        {Standard, InProgramFiles, {_, _}, Change::TurnOff, {_, _}, false, false},
        {Standard, InProgramFiles, {O, _}, Change::TurnOff, {O, _}, true,  true},
        {Standard, InProgramFiles, {_, O}, Change::TurnOff, {_, _}, false, false},
        {Standard, InProgramFiles, {O, O}, Change::TurnOff, {O, _}, true,  true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "elevated " << c.elevated << ", in Program Files "
                                        << c.inProgramFiles << ", machine " << int(c.before.machine)
                                        << ", user " << int(c.before.user) << ", change " << int(c.change));
        FakeMainWindow main;
        FakeRegistry& registry = main.registry;
        registry.elevated = c.elevated;
        const std::string& running = c.inProgramFiles ? kInProgramFiles : kElsewhere;
        main.app.exeName = running;
        const auto seed = [&](Entries e) {
            Seed(registry, HKLM, e.machine, running);
            Seed(registry, HKCU, e.user, running);
        };
        const auto entryWrites = [&] {
            return std::count(registry.writes.begin(), registry.writes.end(), kAutoStart1);
        };
        // The box starts off for a change that turns it on, on for one that turns it off; the entries
        // then stand as the row has them.
        if (c.change == Change::StartUp)
            seed(c.before);
        else if (c.change == Change::TurnOff)
            seed({At::None, At::Old});
        else
            registry.keys.erase(FakeRegistry::KeyId(HKCU, kRunKey)); // a profile that never had one
        main.Create();
        if (c.change != Change::StartUp)
            seed(c.before);
        EXPECT_TRUE(main.dialogs.shown.empty());
        auto changeWrites = c.change == Change::StartUp ? entryWrites() : 0;

        TfrmConfiguracoes dialog(*main.form, main.platform, false);
        dialog.FormCreate();
        if (c.change != Change::StartUp)
            dialog.ckbIniciaWindows.SetChecked(c.change == Change::TurnOn);
        dialog.edtLimiteCliques.SetText("50");
        registry.writes.clear();
        dialog.bbtConfirma.Click();
        if (c.change != Change::StartUp)
            changeWrites = entryWrites();

        EXPECT_EQ((Entries{Read(registry, HKLM, running), Read(registry, HKCU, running)}), c.after);
        // Written exactly where it changed: an entry already naming the running executable is not.
        const auto changed = [](At before, At after) { return after == At::New && before != At::New; };
        EXPECT_EQ(changeWrites,
                  changed(c.before.machine, c.after.machine) + changed(c.before.user, c.after.user));
        EXPECT_EQ(main.form->ckbIniciaWindows.Checked(), c.box);
        EXPECT_EQ(main.dialogs.Messages(),
                  c.needsAdmin ? std::vector<std::string>{kNeedsAdmin} : std::vector<std::string>{});
        EXPECT_EQ(main.form->edtLimiteCliques.Text(), "50");
        std::erase(registry.writes, kAutoStart1);
        EXPECT_EQ(registry.writes.size(), 14u);
        ASSERT_NE(registry.Get(HKCU, kSlot1Key, "ClickLimit"), nullptr);
        EXPECT_EQ(registry.OpenHandles(), 0);
    }
}

} // namespace
