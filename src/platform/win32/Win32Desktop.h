#pragma once
#include "platform/Desktop.h"

class Win32Desktop : public IDesktop {
public:
};
