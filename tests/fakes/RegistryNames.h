#pragma once
// The registry places the tests read and seed, written out as a user would find them in regedit.
#include "platform/RegistryStore.h"

#include <string>

inline constexpr RegRoot HKCU = RegRoot::CurrentUser;
inline constexpr RegRoot HKLM = RegRoot::LocalMachine;
inline const std::string kSlot1Key = "Software\\VOSK Tapwick 1";
inline const std::string kSlot2Key = "Software\\VOSK Tapwick 2";
inline const std::string kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline const std::string kAutoStart1 = "VOSKTapwickAutoStart1";
inline const std::string kAutoStart2 = "VOSKTapwickAutoStart2";
