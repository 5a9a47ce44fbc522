#pragma once
// What the click engine shows: the status line and its messages.
#include <cstdint>
#include <string>

namespace EngineText {
inline constexpr char LeftRunStatus[] = " Status: clique esquerdo ativado";
inline constexpr char RightRunStatus[] = " Status: clique direito  ativado";
inline constexpr char MiddleRunStatus[] = " Status: clique do meio ativado";
inline constexpr char StoppedStatus[] = " Status: cliques desativados";

inline constexpr char RepressTooShort[] = "Tempo da reativação do clique deve ser maior ou igual a 1s!";
inline constexpr char ClickPeriodTooShort[] = "Tempo do clique é inválido, valor deve ser maior que 20 ms!";
// An advanced period too short for double or triple clicks, with the least one.
inline std::string MultiClickPeriodTooShort(int clicksPerEvent, std::int64_t leastMs) {
    return std::string("Tempo do clique é inválido para cliques ") +
           (clicksPerEvent == 2 ? "duplos" : "triplos") + ", valor deve ser maior ou igual a " +
           std::to_string(leastMs) + " ms!";
}
inline constexpr char BackgroundRefused[] =
    "Não é possível usar o \"Clique em Background\" na janela clicada!\r\r"
    "Tente deixar a janela ativa antes de executar o Tapwick!";
inline constexpr char ProtectedWindow[] =
    "A janela clicada pertence a um programa executado como administrador: o Windows não deixa o "
    "Tapwick clicar nela!\r\r"
    "Para clicar nesse programa, execute também o Tapwick como administrador.";
inline constexpr char EmptyPointList[] =
    "A lista de pontos está vazia!\r\r"
    "Acrescente pontos em \"Mais opções\" ou desmarque \"Clicar em sequência nos pontos da lista\".";
} // namespace EngineText
