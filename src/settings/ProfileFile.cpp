#include "settings/ProfileFile.h"

#include "settings/MemoryKey.h"
#include "settings/OptionRows.h"
#include "settings/ProfileName.h"
#include "settings/ProfileValues.h"
#include "settings/Registry.h"

#include <charconv>
#include <cstdint>
#include <map>

namespace {

constexpr char kNameKey[] = "Name";

// The profile's values in memory, under their registry names.
MemoryKey ValuesOf(const TOptionControls& options) {
    MemoryKey key;
    TRegistry registry(key);
    registry.OpenKey("\\", true);
    WriteProfileValues(registry, options);
    return key;
}

std::string TextOf(const RegValue& value) {
    if (value.type == RegType::Dword) {
        std::uint32_t word = 0;
        for (std::size_t i = value.data.size(); i-- > 0;)
            word = (word << 8) | value.data[i];
        return std::to_string(static_cast<std::int32_t>(word));
    }
    std::string text(value.data.begin(), value.data.end());
    return text.substr(0, text.find('\0'));
}

// A decimal number that a REG_DWORD holds (signed or not).
std::optional<RegValue> DwordOf(const std::string& text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < INT32_MIN || number > UINT32_MAX)
        return std::nullopt;
    const auto word = static_cast<std::uint32_t>(number);
    return RegValue{RegType::Dword,
                    {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
                     static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)}};
}

RegValue TextValue(const std::string& text) {
    RegValue value{RegType::Sz, {text.begin(), text.end()}};
    value.data.push_back(0);
    return value;
}

std::vector<std::string> Lines(std::string text) {
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

} // namespace

std::string ProfileFileText(const std::string& name, const TOptionControls& options) {
    const MemoryKey values = ValuesOf(options);
    std::string text = std::string(kProfileFileHeader) + "\r\n" + kNameKey + "=" + name + "\r\n";
    for (const OptionRow* row : ProfileRows())
        text += std::string(row->stored.name) + "=" + TextOf(values.values.at(row->stored.name)) + "\r\n";
    return text;
}

std::optional<ImportedProfile> ReadProfileFile(const std::string& text, TOptionControls& into) {
    const std::vector<std::string> lines = Lines(text);
    if (lines.empty() || lines.front() != kProfileFileHeader)
        return std::nullopt;
    // Each option's form is the one its default is written in.
    const MemoryKey forms = ValuesOf(TOptionControls());
    ImportedProfile imported;
    std::optional<std::string> name;
    MemoryKey read;
    std::map<std::string, std::string> lineOf;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty())
            continue;
        const std::size_t equals = line.find('=');
        const std::string key = line.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : line.substr(equals + 1);
        const auto form = forms.values.find(key);
        std::optional<RegValue> stored;
        if (equals != std::string::npos && key == kNameKey && IsProfileName(value)) {
            name = value;
            continue;
        }
        if (equals != std::string::npos && form != forms.values.end())
            stored = form->second.type == RegType::Dword ? DwordOf(value) : TextValue(value);
        if (!stored) {
            imported.rejectedLines.push_back(line);
            continue;
        }
        read.values[key] = *stored;
        lineOf[key] = line;
    }
    if (!name)
        return std::nullopt;
    imported.name = *name;
    TRegistry registry(read);
    registry.OpenKey("\\", false);
    for (const std::string& failed : ReadProfileValues(registry, into))
        imported.rejectedLines.push_back(lineOf[failed]);
    return imported;
}
