#include "configuracoes/Configuracoes.h"
#include "fakes/FakePlatform.h"
#include "fakes/RegistryNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kOldPath = "\"D:\\Antigo\\Tapwick.exe\"";
const std::string kNewPath = "\"C:\\Programas\\Tapwick\\Tapwick.exe\"";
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

At Read(const FakeRegistry& r, RegRoot root) {
    const RegValue* v = r.Get(root, kRunKey, kAutoStart1);
    if (!v)
        return At::None;
    return std::string(v->data.begin(), v->data.end()) == kNewPath + '\0' ? At::New : At::Old;
}

void Seed(FakeRegistry& r, RegRoot root, bool present) {
    FakeRegistry::Key& key = r.keys[FakeRegistry::KeyId(root, kRunKey)];
    key.values.erase("VOSKTAPWICKAUTOSTART1");
    if (present)
        r.PutString(root, kRunKey, kAutoStart1, kOldPath);
}

enum class Change { StartUp, TurnOn, TurnOff };

// The entry at start-up, and when the settings dialog's confirmation turns the box on or off. Each row
// ends with a confirmation whose other options must all be saved, whatever happened to the entry.
TEST(AutoStartEntry, FollowsTheRightsOfTheProcess) {
    constexpr At _ = At::None, O = At::Old, N = At::New;
    struct Case {
        bool elevated;
        Entries before;
        Change change;
        Entries after;
        bool box;
        bool needsAdmin;
    };
    // clang-format off
    const Case cases[] = {
        // A found entry is rewritten where it is; a machine-wide one a standard user cannot write stays.
        {true,  {_, _}, Change::StartUp, {_, _}, false, false},
        {true,  {O, _}, Change::StartUp, {N, _}, true,  false},
        {true,  {_, O}, Change::StartUp, {_, N}, true,  false},
        {true,  {O, O}, Change::StartUp, {N, N}, true,  false},
        {false, {_, _}, Change::StartUp, {_, _}, false, false},
        {false, {O, _}, Change::StartUp, {O, _}, true,  false},
        {false, {_, O}, Change::StartUp, {_, N}, true,  false},
        {false, {O, O}, Change::StartUp, {O, N}, true,  false},
        // A new entry goes machine-wide where the process may write there, else to this user's key.
        {true,  {_, _}, Change::TurnOn,  {N, _}, true,  false},
        {true,  {O, _}, Change::TurnOn,  {N, _}, true,  false},
        {true,  {_, O}, Change::TurnOn,  {_, N}, true,  false},
        {true,  {O, O}, Change::TurnOn,  {N, N}, true,  false},
        {false, {_, _}, Change::TurnOn,  {_, N}, true,  false},
        {false, {O, _}, Change::TurnOn,  {O, _}, true,  false},
        {false, {_, O}, Change::TurnOn,  {_, N}, true,  false},
        {false, {O, O}, Change::TurnOn,  {O, N}, true,  false},
        // Off deletes what may be deleted; a machine-wide entry that stays keeps the box on, and says why.
        {true,  {_, _}, Change::TurnOff, {_, _}, false, false},
        {true,  {O, _}, Change::TurnOff, {_, _}, false, false},
        {true,  {_, O}, Change::TurnOff, {_, _}, false, false},
        {true,  {O, O}, Change::TurnOff, {_, _}, false, false},
        {false, {_, _}, Change::TurnOff, {_, _}, false, false},
        {false, {O, _}, Change::TurnOff, {O, _}, true,  true},
        {false, {_, O}, Change::TurnOff, {_, _}, false, false},
        {false, {O, O}, Change::TurnOff, {O, _}, true,  true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "elevated " << c.elevated << ", machine " << int(c.before.machine)
                                        << ", user " << int(c.before.user) << ", change " << int(c.change));
        FakeMainWindow main;
        FakeRegistry& registry = main.registry;
        registry.elevated = c.elevated;
        const auto seed = [&](Entries e) {
            Seed(registry, HKLM, e.machine != At::None);
            Seed(registry, HKCU, e.user != At::None);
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

        TfrmConfiguracoes dialog(*main.form, main.platform, false);
        dialog.FormCreate();
        if (c.change != Change::StartUp)
            dialog.ckbIniciaWindows.SetChecked(c.change == Change::TurnOn);
        dialog.edtLimiteCliques.SetText("50");
        registry.writes.clear();
        dialog.bbtConfirma.Click();

        EXPECT_EQ((Entries{Read(registry, HKLM), Read(registry, HKCU)}), c.after);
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
