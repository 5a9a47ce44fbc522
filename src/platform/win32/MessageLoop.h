#pragma once
// The application's message loop as a modal loop of the program's own (a dialog, a point capture) needs
// it: such a loop runs inside the application's and hands the quit request on to it.
#include <functional>

class MessageLoop {
public:
    virtual ~MessageLoop() = default;
    // Dispatches messages until done() holds; false when the quit request came first, which is posted
    // again for the outer loop.
    virtual bool RunUntil(const std::function<bool()>& done) = 0;
};
