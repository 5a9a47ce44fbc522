#pragma once
#include "platform/Shell.h"

class Win32Shell : public IShell {
public:
};
