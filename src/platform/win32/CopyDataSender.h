#pragma once
// Hands a WM_COPYDATA message to the forms of the other running copies of the program.
#include <cstdint>
#include <string>

// Sends the message to each form of another process of this program in turn, until one takes it.
// Returns its result, or 0 when none took it (or none answered within the time allowed).
std::intptr_t SendToOtherCopies(std::uintptr_t tag, const std::string& bytes);
