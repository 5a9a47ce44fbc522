#pragma once
#include "platform/HotKeySystem.h"

class Win32HotKeys : public IHotKeySystem {
public:
};
