#pragma once
// A profile as a .tapwick file: UTF-8 text, the line "[Tapwick profile 1]", then one Name=value line for
// the profile's name and for each of its options, the values in the registry's own forms (a number, or
// the text).
#include "settings/OptionControls.h"

#include <optional>
#include <string>
#include <vector>

inline constexpr char kProfileFileHeader[] = "[Tapwick profile 1]";

// The file's text, its lines ended by CR LF.
[[nodiscard]] std::string ProfileFileText(const std::string& name, const TOptionControls& options);

struct ImportedProfile {
    std::string name;
    // Each line whose value is not valid or whose name is not known, as it stands in the file; their
    // options took their defaults.
    std::vector<std::string> rejectedLines;
};

// Reads every line of a file's text into `into`, each option from its default up. Nothing when the
// text is not a profile: no header first, or no valid name.
[[nodiscard]] std::optional<ImportedProfile> ReadProfileFile(const std::string& text, TOptionControls& into);
