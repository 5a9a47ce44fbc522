// What a screen reader calls every field of the three windows: the label made just before it, or the name
// the layout gives a field with no label of its own.
#include "ConfiguracoesFixture.h"
#include "configuracoes/MaisOpcoes.h"
#include "configuracoes/NomePerfil.h"
#include "configuracoes/Perfis.h"
#include "platform/FormGeometry.h"
#include "settings/Language.h"

#include <gtest/gtest.h>

#include <map>

using namespace cfg;

namespace {

using Names = std::map<std::string, std::string>;

// The named fields of a layout (edits, hotkey fields, lists), by control name.
Names FieldNames(const FormLayout& layout) {
    const std::vector<std::string> names = AccessibleNames(layout);
    Names out;
    for (std::size_t i = 0; i < layout.Controls.size(); ++i) {
        const ControlKind kind = layout.Controls[i].Kind;
        if (kind == ControlKind::Edit || kind == ControlKind::HotKey || kind == ControlKind::PointList ||
            kind == ControlKind::ListBox)
            out[layout.Controls[i].Name] = names[i];
    }
    return out;
}

struct AccessibleNamesTest : ::testing::Test, DialogTest {
    ~AccessibleNamesTest() override { SetLanguage(Language::Portuguese); }
};

} // namespace

TEST_F(AccessibleNamesTest, EveryFieldOfEveryWindowHasItsName) {
    struct Window {
        const char* name;
        std::function<FormLayout()> layout;
        Names expected;
    };
    TfrmConfiguracoes& settings = Open();
    TfrmMaisOpcoes more(settings, main.dialogs);
    TfrmPerfis profiles(settings, main.platform, false, [](const ProfileEntry&) {});
    TfrmNomePerfil name("");
    const Window windows[] = {
        {"main window",
         [&] { return principal.Layout(); },
         {{"hokLeft", "Clique Esquerdo"}, {"hokRight", "Clique Direito"}, {"hokCancel", "Cancela Cliques"}}},
        {"Configurações",
         [&] { return settings.Layout(); },
         {{"edtDelayHoras", "Intervalo Avançado: horas"},
          {"edtDelayMinutos", "Intervalo Avançado: minutos"},
          {"edtDelaySegundos", "Intervalo Avançado: segundos"},
          {"edtDelayMiliSegundos", "Intervalo Avançado: mili segundos"},
          {"edtLimiteCliques", "Limite de Cliques"},
          {"hokLeft", "Clique Esquerdo"},
          {"hokRight", "Clique Direito"},
          {"hokCancel", "Cancela Cliques"}}},
        {"Mais opções",
         [&] { return more.Layout(); },
         {{"hokMiddle", "Clique do Meio"},
          {"edtVariarIntervalo", "Variar o intervalo em até ±"},
          {"edtVariarPosicao", "Variar a posição em até"},
          {"lvPontos", "Sequência de pontos"},
          {"edtPontoX", "X:"},
          {"edtPontoY", "Y:"},
          {"edtPontoCliques", "Cliques:"},
          {"hokKey", "Pressionar Tecla"},
          {"edtPararDepois", "Parar depois de"},
          {"edtPararMovimento", "Parar quando o mouse se mover mais de"}}},
        {"Perfis",
         [&] { return profiles.Layout(); },
         {{"lbPerfis", "Perfis"}, {"hokPerfil", "Atalho do perfil"}}},
        {"the name of a profile", [&] { return name.Layout(); }, {{"edtNome", "Nome do perfil:"}}},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(FieldNames(w.layout()), w.expected);
    }
}

// The names made of the words follow the language.
TEST_F(AccessibleNamesTest, NamesFollowTheLanguage) {
    SetLanguage(Language::English);
    TfrmConfiguracoes& settings = Open();
    const Names names = FieldNames(settings.Layout());
    EXPECT_EQ(names.at("edtDelayMinutos"), settings.lblIntAv1.Caption() + " " + settings.lblIntAv3.Caption());
    EXPECT_EQ(names.at("edtLimiteCliques"), "Click limit");
    EXPECT_EQ(names.at("hokRight"), settings.Label2.Caption());
}
