#pragma once
#include "platform/RegistryStore.h"

class Win32Registry : public IRegistryStore {
public:
};
