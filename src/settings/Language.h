#pragma once
// The language the program speaks: Brazilian Portuguese unless the user chose English. Every text a user
// can see is a UiText (settings/Texts.h), read in the current language when it is shown.
#include <string>

// In the order of the choice "Idioma (Language)": a value is its item's index.
enum class Language { Portuguese, English };

// A text in both languages. A message with a value holds one "%s" in each, where the value goes.
struct UiText {
    const char* portuguese;
    const char* english;
};

namespace language_detail {
constexpr int ValueCount(const char* text) {
    int count = 0;
    for (; *text; ++text)
        count += text[0] == '%' && text[1] == 's';
    return count;
}
} // namespace language_detail

// A text of the catalogue. A text missing in either language, or a value that one language has and the
// other lacks, stops the build where the text is written.
constexpr UiText Texts(const char* portuguese, const char* english) {
    if (!*portuguese || !*english)
        throw "every text needs both its Portuguese and its English words";
    if (language_detail::ValueCount(portuguese) != language_detail::ValueCount(english))
        throw "both languages of a message take the same values";
    return {portuguese, english};
}

void SetLanguage(Language language);

// The text in the current language.
[[nodiscard]] const char* Tr(const UiText& text);
// The text in the current language with its "%s" replaced by value.
[[nodiscard]] std::string Tr(const UiText& text, const std::string& value);

// What the registry keeps for each language, in the same order.
inline constexpr const char* kLanguageCodes[] = {"pt-BR", "en"};
