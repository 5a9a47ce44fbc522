#pragma once
// The simulated hotkeys, registry, session claims, shell, dialogs, application and form window.
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/HotKeySystem.h"
#include "platform/RegistryStore.h"
#include "platform/SessionClaims.h"
#include "platform/Shell.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class FakeHotKeys : public IHotKeySystem {
public:
    struct Registration {
        WindowHandle window;
        int id;
        std::uint32_t modFlags;
        std::uint32_t key;
    };
    std::vector<Registration> registered;                            // what holds now
    std::set<std::pair<std::uint32_t, std::uint32_t>> takenByOthers; // (modFlags, key)
    std::vector<std::string> calls; // "register 1 0 119", "unregister 1", ...

    // The key of a hotkey goes down or up. As on Windows, the first message of a key held down is its press;
    // only the messages after it, while the key stays down, are repetitions.
    void Hold(int id) { held_.insert(id); }
    void Release(int id) {
        held_.erase(id);
        announced_.erase(id);
    }

    bool Register(WindowHandle window, int id, std::uint32_t modFlags, std::uint32_t virtualKey) override;
    void Unregister(WindowHandle window, int id) override;
    bool Repeated(WindowHandle, int id) override {
        return held_.count(id) != 0 && !announced_.insert(id).second;
    }
    // The registration a key press would fire, if any.
    const Registration* Find(std::uint32_t modFlags, std::uint32_t key) const;

private:
    std::set<int> held_;      // identifiers whose key is down
    std::set<int> announced_; // of those, the ones whose first message has come
};

// Keys are found without regard to letter case, like the system's. Values keep type and bytes. Texts are
// UTF-8; a REG_SZ or REG_EXPAND_SZ written through the code-page function keeps only what a Western code
// page holds (characters above U+00FF become '?'), one written through the wide function stays whole.
class FakeRegistry : public IRegistryStore {
public:
    struct Key {
        std::map<std::string, RegValue> values;   // name in upper case
        std::map<std::string, std::string> names; // upper case -> name as written
    };
    std::map<std::string, Key> keys; // "HKCU\\PATH" in upper case
    // An elevated process may change machine-wide keys; a standard user's is refused write rights there,
    // as Windows refuses them.
    bool elevated = true;
    std::set<std::string> denyFullAccess; // keys (as above) that open only for reading
    std::set<std::string> refuseWrites;   // value names (upper case) whose writes fail
    std::vector<std::string> writes;      // value names, in write order

    static std::string KeyId(RegRoot root, const std::string& path);
    // Test helpers.
    void Put(RegRoot root, const std::string& path, const std::string& name, RegValue value);
    void PutDword(RegRoot root, const std::string& path, const std::string& name, std::uint32_t v);
    void PutString(RegRoot root, const std::string& path, const std::string& name, const std::string& s);
    const RegValue* Get(RegRoot root, const std::string& path, const std::string& name) const;
    bool HasKey(RegRoot root, const std::string& path) const;

    RegOpened OpenKey(RegRoot root, const std::string& path, std::uint32_t access) override;
    RegOpened CreateKey(RegRoot root, const std::string& path, std::uint32_t access) override;
    void CloseKey(RegKey key) override;
    bool QueryValue(RegKey key, const std::string& name, RegValue& value) override;
    bool SetValue(RegKey key, const std::string& name, const RegValue& value) override;
    bool QueryWideStringValue(RegKey key, const std::string& name, std::string& utf8Text) override;
    bool SetWideStringValue(RegKey key, const std::string& name, const std::string& utf8Text) override;
    bool DeleteValue(RegKey key, const std::string& name) override;
    bool DeleteKey(RegRoot root, const std::string& path) override;

    int OpenHandles() const { return static_cast<int>(open_.size()); }

private:
    // The key of that id, made with every key above it that is missing.
    Key& MakeKey(const std::string& id);
    Key* Resolve(RegKey key, bool forWrite);
    bool Refused(RegRoot root, const std::string& id, std::uint32_t access) const;
    RegOpened Hand(const std::string& id, std::uint32_t access);
    bool Store(RegKey key, const std::string& name, const RegValue& value);
    std::map<std::uintptr_t, std::pair<std::string, std::uint32_t>> open_; // handle -> key id, access
    std::uintptr_t next_ = 1;
};

// One logon session's claims: what this process and the session's other processes hold.
class FakeSessionClaims : public ISessionClaims {
public:
    std::set<std::string> held;
    bool Claim(const std::string& name) override { return held.insert(name).second; }
    bool HeldElsewhere(const std::string& name) override { return held.count(name) != 0; }
};

class FakeShell : public IShell {
public:
    struct TrayCall {
        NotifyOp op;
        TNotifyIconData data;
    };
    std::vector<TrayCall> trayCalls;
    bool trayIconPresent = false;
    IconHandle trayIcon = IconHandle::None;
    IconHandle appIcon = IconHandle::None;
    // The item the user picks in the next popup menu (-1: dismisses it); points where menus opened.
    int popupChoice = -1;
    std::vector<TPoint> popupsAt;
    // The owner and items of the last popup menu.
    WindowHandle popupOwner = WindowHandle::None;
    std::vector<std::string> popupItems;
    PopupSubmenu popupSubmenu;

    static IconHandle HandleOf(IconResource icon) {
        return static_cast<IconHandle>(static_cast<int>(icon) + 1);
    }

    IconHandle LoadIcon(IconResource icon) override { return HandleOf(icon); }
    IconHandle ApplicationIcon() override { return appIcon; }
    void SetApplicationIcon(IconHandle icon) override { appIcon = icon; }
    bool NotifyIcon(NotifyOp op, const TNotifyIconData& data) override;
    int PopupMenu(WindowHandle owner, TPoint at, const std::vector<std::string>& items,
                  const PopupSubmenu& submenu = {}) override;
    // The shell restarts: its notification area comes back empty (it then broadcasts TaskbarCreated).
    void Restart() {
        trayIconPresent = false;
        trayIcon = IconHandle::None;
    }
};

class FakeDialogs : public IDialogs {
public:
    struct Shown {
        enum Kind { Message, Error } kind;
        std::string text;
    };
    std::vector<Shown> shown;
    // Runs while a form is shown modally, standing in for the user. A form without a window of its own
    // has a FakeFormWindow meanwhile.
    std::function<void(TForm&)> whileModal;
    int modalDepth = 0;
    // The form whose window owned each form shown modally, null for the main window's, in order.
    std::vector<const TForm*> modalOwners;
    // Runs while a message box is up (a nested loop: timers and hotkeys may act).
    std::function<void()> whileMessageBox;
    // What the user picks in each point capture, in turn; none left: the user presses Esc.
    std::deque<std::optional<TPoint>> pickedPoints;
    struct Capture {
        const TForm* form;
        bool inWindow;
        CaptureWords words;
    };
    std::vector<Capture> captures;

    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    // The user's answers to the questions, in turn (none left: "No"); the questions asked.
    std::deque<bool> answers;
    std::vector<std::string> questions;
    bool Ask(const std::string& text) override;
    // The paths the user picks in the file dialogs, in turn (none left: cancels); each dialog as
    // "open tapwick Pesca" or "save tapwick Pesca".
    std::deque<std::string> chosenFiles;
    std::vector<std::string> fileDialogs;
    std::optional<std::string> ChooseFile(TForm& owner, bool save, const std::string& kindName,
                                          const std::string& extension,
                                          const std::string& suggestedName) override;
    void ShowModal(TForm& form) override;
    void ShowModal(TForm& form, TForm& owner) override;
    std::optional<TPoint> CapturePoint(TForm& form, bool inWindow, const CaptureWords& words) override;

    std::vector<std::string> Messages() const;
    std::vector<std::string> Errors() const;

private:
    void RunModal(TForm& form, const TForm* owner);
};

class FakeApplication : public IApplication {
public:
    std::string title = "Brookvane Tapwick";
    std::string exeName = "C:\\Programas\\Tapwick\\Tapwick.exe";
    // The system's Program Files folders, as this machine names them: the executable lies in one.
    std::vector<std::string> programFiles = {"C:\\Programas", "C:\\Programas (x86)"};
    int terminateCalls = 0;

    std::string Title() override { return title; }
    void Terminate() override { ++terminateCalls; }
    std::string ExeName() override { return exeName; }
    std::vector<std::string> ProgramFilesFolders() override { return programFiles; }
};

class FakeFormWindow : public IFormWindow {
public:
    WindowHandle handle = static_cast<WindowHandle>(0x42);
    bool visible = true;
    int focusCalls = 0;
    int closeCalls = 0;
    int retextCalls = 0;
    IconHandle icon = IconHandle::None;

    WindowHandle Handle() override { return handle; }
    bool Visible() override { return visible; }
    void SetVisible(bool v) override { visible = v; }
    void SetFocus() override { ++focusCalls; }
    void SetIcon(IconHandle i) override { icon = i; }
    void Close() override { ++closeCalls; }
    void Retext() override { ++retextCalls; }
};
