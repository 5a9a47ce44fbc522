#pragma once
#include <string>
#include <vector>

class IApplication {
public:
    virtual ~IApplication() = default;
    virtual std::string Title() = 0;
    // Posts a quit request; the message loop ends when it takes it.
    virtual void Terminate() = 0;
    // The full path of the running executable, in UTF-8.
    virtual std::string ExeName() = 0;
    // The system's Program Files folders, in UTF-8: only administrators may change what lies in them.
    // One the system cannot tell is left out.
    virtual std::vector<std::string> ProgramFilesFolders() = 0;
};
