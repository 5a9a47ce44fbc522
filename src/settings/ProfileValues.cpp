#include "settings/ProfileValues.h"

#include "settings/OptionRows.h"
#include "settings/Registry.h"

#include <exception>

std::vector<const OptionRow*> ProfileRows() {
    std::vector<const OptionRow*> rows;
    for (const OptionRow* row : kSaveOrder)
        if (row->inProfile)
            rows.push_back(row);
    return rows;
}

void WriteProfileValues(TRegistry& registry, const TOptionControls& from) {
    for (const OptionRow* row : ProfileRows())
        SaveOption(registry, *row, from);
}

std::vector<std::string> ReadProfileValues(TRegistry& registry, TOptionControls& into) {
    std::vector<std::string> failures;
    for (const OptionRow* row : kLoadOrder) {
        if (!row->inProfile)
            continue;
        ApplyDefault(*row, into);
        if (!registry.ValueExists(row->stored.name))
            continue;
        try {
            LoadOption(registry, *row, into);
        } catch (const std::exception&) {
            failures.emplace_back(row->stored.name);
            ApplyDefault(*row, into);
        }
    }
    return failures;
}

void CopyProfileOptions(const TOptionControls& from, TOptionControls& to) {
    for (const OptionRow& row : kOptionRows)
        if (row.inProfile)
            CopyOption(row, from, to);
}
