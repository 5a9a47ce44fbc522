#pragma once
// One row per option: its control, its default, the registry value it is kept in with its places in the
// load and save orders, and the rule of a number field. The defaults, the load, the save, the
// dialog's copy in and copy back and the number fields' checks all follow from these rows.
#include "settings/Language.h"
#include "settings/NumberRule.h"
#include "settings/OptionControls.h"
#include "settings/Texts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

class TRegistry;

using OptionControl =
    std::variant<TCheckBox TOptionControls::*, TRadioGroup TOptionControls::*, TEdit TOptionControls::*,
                 THotKey TOptionControls::*, TPointList TOptionControls::*>;

// The registry value an option is kept in, and its places (from 1) in the order the load reads the
// values and in the order the save writes them. A check box, a choice or a hotkey is a REG_DWORD, a
// text or a list of points a REG_SZ (a number field with a stored range a REG_DWORD). No name: the
// option is kept elsewhere.
struct StoredAs {
    const char* name = nullptr;
    int load = 0;
    int save = 0;
    // Written only once the option is away from its default or the value is already stored, so that a key
    // keeps the values earlier versions wrote until the option is used.
    bool onlyWhenUsed = false;
};

// A REG_DWORD that must lie from lowest to highest: any other number is refused as the wrong type and
// the control keeps what it held. The control holds the stored number less the offset.
struct StoredRange {
    std::int32_t lowest;
    std::int32_t highest;
    std::int32_t offset = 0;
};

// The dialog whose window shows the option's control: the settings dialog, or "Mais opções" opened from
// it, which copies in and hands back its own options alone.
enum class EditedIn { Configuracoes, MaisOpcoes };

struct OptionRow {
    OptionControl control;
    StoredAs stored;
    std::int32_t defaultNumber = 0; // a check box (1 checked), a choice's index, a hotkey
    const char* defaultText = "";   // a text
    std::optional<NumberRule> numberRule;
    std::optional<StoredRange> range;
    // A choice kept as a REG_SZ: the text of each item. A text that names no item is taken as absent,
    // without a word: another version may have written it.
    std::span<const char* const> itemTexts = {};
    EditedIn editedIn = EditedIn::Configuracoes;
    // How runs click, rather than what belongs to the copy or the machine: a profile holds it.
    bool inProfile = false;
};

constexpr OptionRow CheckBoxRow(TCheckBox TOptionControls::*box, StoredAs stored) {
    return {box, stored, 0, "", std::nullopt, std::nullopt};
}
constexpr OptionRow ChoiceRow(TRadioGroup TOptionControls::*group, StoredAs stored, int defaultIndex) {
    return {group, stored, defaultIndex, "", std::nullopt, std::nullopt};
}
constexpr OptionRow NumberTextRow(TEdit TOptionControls::*edit, StoredAs stored, NumberRule rule) {
    return {edit, stored, 0, "0", rule, std::nullopt};
}
constexpr OptionRow HotKeyRow(THotKey TOptionControls::*field, StoredAs stored, TShortCut defaultKey) {
    return {field, stored, defaultKey, "", std::nullopt, std::nullopt};
}
// A list of points kept as its text (settings/PointsText.h); a text that does not read as one is refused
// as the wrong type and the list keeps what it held.
constexpr OptionRow PointListRow(TPointList TOptionControls::*list, StoredAs stored) {
    return {list, stored, 0, "", std::nullopt, std::nullopt};
}
// A number field kept as a REG_DWORD from 0 to the most its rule takes.
constexpr OptionRow NumberRow(TEdit TOptionControls::*edit, StoredAs stored, NumberRule rule) {
    return {edit, stored, 0, "0", rule, StoredRange{0, rule.most}};
}
constexpr OptionRow TextChoiceRow(TRadioGroup TOptionControls::*group, StoredAs stored,
                                  std::span<const char* const> itemTexts) {
    return {group, stored, 0, "", std::nullopt, std::nullopt, itemTexts};
}
// A key word kept as a REG_DWORD, held by an edit as its digits: it is set by pressing the key, never typed.
constexpr OptionRow KeyWordRow(TEdit TOptionControls::*edit, StoredAs stored) {
    return {edit, stored, 0, "0", std::nullopt, StoredRange{0, 0xFFFF}};
}
constexpr OptionRow InRange(OptionRow row, StoredRange range) {
    row.range = range;
    return row;
}
constexpr OptionRow InProfile(OptionRow row) {
    row.inProfile = true;
    return row;
}
constexpr OptionRow InMaisOpcoes(OptionRow row) {
    row.editedIn = EditedIn::MaisOpcoes;
    return row;
}

// In the order the settings dialog copies them, in and back: check boxes and the interval mode first
// (their handlers set the enabled states), then the texts, then the hotkeys; then the options added
// since, edited in "Mais opções", whose stored numbers are held to their ranges, and the language,
// stored as a text. The names of
// the two delay values are crossed: "DelaySecs" holds the milliseconds text and "DelayMiliSecs" the
// seconds text, as keys already stored have it.
inline constexpr OptionRow kOptionRows[] = {
    CheckBoxRow(&TOptionControls::ckbEsconder, {"MinOnRun", 1, 1}),
    CheckBoxRow(&TOptionControls::ckbExibir, {"ShowOnStop", 2, 2}),
    CheckBoxRow(&TOptionControls::ckbIniciaWindows, {}), // the start-with-Windows entry
    InProfile(CheckBoxRow(&TOptionControls::ckbBackgroundWindow, {"BackgroundWindow", 3, 4})),
    InProfile(ChoiceRow(&TOptionControls::RadioGroup1, {"TypeInterval", 5, 5}, IntervalMode::Normal)),
    InProfile(CheckBoxRow(&TOptionControls::ckbReativaClique, {"ReActiveClick", 6, 6})),
    InProfile(CheckBoxRow(&TOptionControls::ckbFixaPonteiro, {"HoldPointer", 4, 3})),
    InProfile(
        NumberTextRow(&TOptionControls::edtDelayHoras, {"DelayHours", 7, 7}, {720, Txt::MaxHours, "720", 3})),
    InProfile(NumberTextRow(&TOptionControls::edtDelayMinutos, {"DelayMins", 8, 8},
                            {59, Txt::MaxMinutes, "59", 2})),
    InProfile(NumberTextRow(&TOptionControls::edtDelaySegundos, {"DelayMiliSecs", 10, 10},
                            {59, Txt::MaxSeconds, "59", 2})),
    InProfile(NumberTextRow(&TOptionControls::edtDelayMiliSegundos, {"DelaySecs", 9, 9},
                            {999, Txt::MaxMilliseconds, "999", 4})),
    // Too many clicks means no limit rather than the largest one.
    InProfile(NumberTextRow(&TOptionControls::edtLimiteCliques, {"ClickLimit", 11, 11},
                            {1000000, Txt::MaxClickLimit, "0", 0})),
    HotKeyRow(&TOptionControls::hokLeft, {"HKLeft", 12, 12}, 119),     // F8
    HotKeyRow(&TOptionControls::hokRight, {"HKRight", 13, 13}, 120),   // F9
    HotKeyRow(&TOptionControls::hokCancel, {"HKCancel", 14, 14}, 121), // F10
    InMaisOpcoes(InRange(HotKeyRow(&TOptionControls::hokMiddle, {"HKMiddle", 15, 15, true}, 0), {0, 0xFFFF})),
    // Stored as the number of clicks, 1 to 3.
    InMaisOpcoes(InProfile(InRange(
        ChoiceRow(&TOptionControls::rgCliquesPorVez, {"ClicksPerEvent", 16, 16, true}, 0), {1, 3, 1}))),
    InMaisOpcoes(InProfile(NumberRow(&TOptionControls::edtVariarIntervalo, {"RandomIntervalMs", 17, 17, true},
                                     {9999, Txt::MaxIntervalVariation, "9999", 4}))),
    InMaisOpcoes(InProfile(NumberRow(&TOptionControls::edtVariarPosicao, {"RandomRadiusPx", 18, 18, true},
                                     {500, Txt::MaxPositionVariation, "500", 3}))),
    InMaisOpcoes(InProfile(InRange(
        CheckBoxRow(&TOptionControls::ckbSoEnquantoPressionada, {"HoldHotKey", 19, 19, true}), {0, 1}))),
    InMaisOpcoes(InProfile(
        InRange(CheckBoxRow(&TOptionControls::ckbSequencia, {"PointSequence", 20, 20, true}), {0, 1}))),
    InMaisOpcoes(InProfile(
        InRange(CheckBoxRow(&TOptionControls::ckbPontosNaJanela, {"PointsInWindow", 21, 21, true}), {0, 1}))),
    InMaisOpcoes(InProfile(
        InRange(CheckBoxRow(&TOptionControls::ckbPararNoFim, {"PointsOnce", 22, 22, true}), {0, 1}))),
    InMaisOpcoes(InProfile(PointListRow(&TOptionControls::lvPontos, {"Points", 23, 23, true}))),
    InMaisOpcoes(TextChoiceRow(&TOptionControls::rgIdioma, {"Language", 24, 24, true}, kLanguageCodes)),
    InMaisOpcoes(InRange(
        CheckBoxRow(&TOptionControls::ckbAtalhosComModificadores, {"HotKeyAnyModifiers", 25, 25, true}),
        {0, 1})),
    InMaisOpcoes(InRange(HotKeyRow(&TOptionControls::hokKey, {"HKKey", 26, 26, true}, 0), {0, 0xFFFF})),
    InMaisOpcoes(InProfile(KeyWordRow(&TOptionControls::edtTecla, {"PressKey", 27, 27, true}))),
    InMaisOpcoes(InProfile(NumberRow(&TOptionControls::edtPararDepois, {"StopAfterSecs", 28, 28, true},
                                     {86400, Txt::MaxStopAfter, "86400", 5}))),
    InMaisOpcoes(InProfile(NumberRow(&TOptionControls::edtPararMovimento, {"StopOnMovePx", 29, 29, true},
                                     {1000, Txt::MaxStopOnMove, "1000", 4}))),
};

namespace option_rows_detail {
constexpr std::size_t StoredCount() {
    std::size_t count = 0;
    for (const OptionRow& row : kOptionRows)
        count += row.stored.name != nullptr;
    return count;
}

// The stored rows by their place in one order. A place missing, taken twice or out of range stops the
// build here.
template <int StoredAs::*Place> constexpr auto InOrder() {
    std::array<const OptionRow*, StoredCount()> order{};
    for (const OptionRow& row : kOptionRows) {
        if (!row.stored.name)
            continue;
        const int place = row.stored.*Place;
        if (place < 1 || place > static_cast<int>(order.size()) || order[place - 1])
            throw "each stored option needs its own place in the load and save orders";
        order[place - 1] = &row;
    }
    return order;
}
} // namespace option_rows_detail

inline constexpr auto kLoadOrder = option_rows_detail::InOrder<&StoredAs::load>();
inline constexpr auto kSaveOrder = option_rows_detail::InOrder<&StoredAs::save>();

// Reads the row's value from the open key into its control, with the control's own rules (the radio
// group clamps, a hotkey field takes the low 16 bits), or refuses a number outside the row's range. A
// registry error, or a text that names no item, leaves the control as it was.
void LoadOption(TRegistry& registry, const OptionRow& row, TOptionControls& into);
// Writes the control's state as the row's value: check boxes 1 or 0, hotkeys zero-extended, a choice or
// number with a range plus its offset (an empty number field as 0), a choice kept as a text its item's.
void SaveOption(TRegistry& registry, const OptionRow& row, const TOptionControls& from);
// Whether the row's control holds its default.
bool HoldsDefault(const OptionRow& row, const TOptionControls& of);
// Puts the row's default into its control.
void ApplyDefault(const OptionRow& row, TOptionControls& to);
// The control of `to` takes the value of the same control of `from`, raising its own events.
void CopyOption(const OptionRow& row, const TOptionControls& from, TOptionControls& to);
// The number field of a row with a number rule.
TEdit& NumberField(const OptionRow& row, TOptionControls& of);
