#pragma once
// The names that the instance slot selects for its options: slot 1 (first copy) or slot 2 (second copy).

inline const char* OptionsKeyName(bool secondInstance) {
    return secondInstance ? "VOSK Tapwick 2" : "VOSK Tapwick 1";
}

inline const char* AutoStartValueName(bool secondInstance) {
    return secondInstance ? "VOSKTapwickAutoStart2" : "VOSKTapwickAutoStart1";
}
