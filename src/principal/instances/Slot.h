#pragma once
// The names that the instance slot selects: slot 1 (first copy) or slot 2 (second copy).

inline const char* OptionsKeyName(bool secondInstance) {
    return secondInstance ? "VOSK Tapwick 2" : "VOSK Tapwick 1";
}

inline const char* AutoStartValueName(bool secondInstance) {
    return secondInstance ? "VOSKTapwickAutoStart2" : "VOSKTapwickAutoStart1";
}

constexpr const char* kExeFileName = "Tapwick.exe";
constexpr const char* kApplicationTitle = "Brookvane Tapwick";
