#pragma once
#include "platform/Processes.h"

class Win32Processes : public IProcessList {
public:
};
