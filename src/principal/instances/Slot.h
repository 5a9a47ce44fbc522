#pragma once
// The application's title.

constexpr const char* kApplicationTitle = "Brookvane Tapwick";
