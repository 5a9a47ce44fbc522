#pragma once
// The names that the instance slot selects for its options: slot 1 (first copy) or slot 2 (second copy).

inline const char* OptionsKeyName(bool secondInstance) {
    return secondInstance ? "VOSK Tapwick 2" : "VOSK Tapwick 1";
}

inline const char* AutoStartValueName(bool secondInstance) {
    return secondInstance ? "VOSKTapwickAutoStart2" : "VOSKTapwickAutoStart1";
}

// What a copy holds, for the rest of its life, to occupy slot 1 and slot 2. The names carry the product,
// so that no other program's claim can be mistaken for one of them.
constexpr const char* kSlotClaimNames[] = {"Brookvane Tapwick slot 1", "Brookvane Tapwick slot 2"};
