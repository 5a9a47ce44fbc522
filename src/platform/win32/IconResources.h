#pragma once
// The resource names of the program's icons.
#include "platform/Shell.h"

const wchar_t* IconResourceName(IconResource icon);
