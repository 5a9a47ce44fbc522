#include "settings/Language.h"

#include "platform/Errors.h"

namespace {
// One user-interface thread reads and sets it.
Language current = Language::Portuguese;
} // namespace

void SetLanguage(Language language) {
    current = language;
}

const char* Tr(const UiText& text) {
    return current == Language::English ? text.english : text.portuguese;
}

std::string Tr(const UiText& text, const std::string& value) {
    return WithArgument(Tr(text), value);
}
