#pragma once
// How the running copies are recognised, and the application's title.

constexpr const char* kExeFileName = "Tapwick.exe";
constexpr const char* kApplicationTitle = "Brookvane Tapwick";
