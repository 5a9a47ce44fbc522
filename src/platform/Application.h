#pragma once
#include <string>

class IApplication {
public:
    virtual ~IApplication() = default;
    virtual std::string Title() = 0;
    // Posts a quit request; the message loop ends when it takes it.
    virtual void Terminate() = 0;
    // The full path of the running executable, in UTF-8.
    virtual std::string ExeName() = 0;
};
