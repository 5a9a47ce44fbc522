#pragma once
// The text of a REG_SZ value read through the wide functions. The registry keeps whatever bytes a program
// wrote: a value may lack its terminating zero, or have an odd number of bytes.
#include <cstdint>
#include <string>
#include <vector>

// The UTF-16 characters up to the first zero, or up to the last whole character where there is none (a
// last odd byte is half a character and is dropped), as Windows' own readers of such values do.
[[nodiscard]] std::u16string WideRegistryText(const std::vector<std::uint8_t>& bytes);
