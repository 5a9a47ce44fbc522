#pragma once
// What the keyboard layout of the user-interface thread says of a key.
#include <cstdint>
#include <string>

// What a character key types, as UTF-8 (as it is, without Shift); empty when it types nothing.
std::string LayoutCharacter(std::uint8_t code);
