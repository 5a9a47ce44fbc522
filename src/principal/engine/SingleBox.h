#pragma once
// A message box that never opens over one of its own kind. A box runs its own message loop, which goes
// on dispatching hotkeys and timer events: what would open another box of the kind while one is up opens
// none, so a hotkey pressed again and again, or held down, leaves one box rather than a pile of them.
class SingleBox {
public:
    // Runs show, which shows the box and returns when it is closed, unless a box of the kind is open.
    // True when it ran.
    template <class Show> bool Open(Show&& show) {
        if (open_)
            return false;
        open_ = true;
        const Closed closed{open_};
        show();
        return true;
    }

private:
    struct Closed {
        bool& open;
        ~Closed() { open = false; }
    };
    bool open_ = false;
};
