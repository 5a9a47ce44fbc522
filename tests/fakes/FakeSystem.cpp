#include "fakes/FakeSystem.h"

#include <algorithm>
#include <cctype>

// ---- hotkeys

bool FakeHotKeys::Register(WindowHandle window, int id, std::uint32_t modFlags, std::uint32_t virtualKey) {
    calls.push_back("register " + std::to_string(id) + " " + std::to_string(modFlags) + " " +
                    std::to_string(virtualKey));
    const bool taken =
        takenByOthers.count({modFlags, virtualKey}) > 0 || Find(modFlags, virtualKey) != nullptr;
    const bool sameId = std::any_of(registered.begin(), registered.end(),
                                    [&](const Registration& r) { return r.window == window && r.id == id; });
    if (taken || sameId || virtualKey > 0xFF)
        return false;
    registered.push_back({window, id, modFlags, virtualKey});
    return true;
}

void FakeHotKeys::Unregister(WindowHandle window, int id) {
    calls.push_back("unregister " + std::to_string(id));
    std::erase_if(registered, [&](const Registration& r) { return r.window == window && r.id == id; });
}

const FakeHotKeys::Registration* FakeHotKeys::Find(std::uint32_t modFlags, std::uint32_t key) const {
    for (auto& r : registered)
        if (r.modFlags == modFlags && r.key == key)
            return &r;
    return nullptr;
}

// ---- registry

static std::string Upper(std::string s) {
    for (auto& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string FakeRegistry::KeyId(RegRoot root, const std::string& path) {
    std::string p = path;
    while (!p.empty() && p.front() == '\\')
        p.erase(p.begin());
    return Upper((root == RegRoot::CurrentUser ? "HKCU\\" : "HKLM\\") + p);
}

FakeRegistry::Key& FakeRegistry::MakeKey(const std::string& id) {
    // As the system's, it makes the keys above that are missing.
    for (std::size_t end = id.find('\\', 5); end != std::string::npos; end = id.find('\\', end + 1))
        keys[id.substr(0, end)];
    return keys[id];
}

void FakeRegistry::Put(RegRoot root, const std::string& path, const std::string& name, RegValue value) {
    Key& k = MakeKey(KeyId(root, path));
    k.values[Upper(name)] = std::move(value);
    k.names[Upper(name)] = name;
}

void FakeRegistry::PutDword(RegRoot root, const std::string& path, const std::string& name, std::uint32_t v) {
    Put(root, path, name,
        {RegType::Dword,
         {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 24)}});
}

void FakeRegistry::PutString(RegRoot root, const std::string& path, const std::string& name,
                             const std::string& s) {
    RegValue v{RegType::Sz, std::vector<std::uint8_t>(s.begin(), s.end())};
    v.data.push_back(0);
    Put(root, path, name, std::move(v));
}

const RegValue* FakeRegistry::Get(RegRoot root, const std::string& path, const std::string& name) const {
    auto k = keys.find(KeyId(root, path));
    if (k == keys.end())
        return nullptr;
    auto v = k->second.values.find(Upper(name));
    return v == k->second.values.end() ? nullptr : &v->second;
}

bool FakeRegistry::HasKey(RegRoot root, const std::string& path) const {
    return keys.count(KeyId(root, path)) > 0;
}

bool FakeRegistry::Refused(RegRoot root, const std::string& id, std::uint32_t access) const {
    const bool writing = (access & RegAccess::Write) != 0;
    return writing && ((root == RegRoot::LocalMachine && !elevated) || denyFullAccess.count(id));
}

RegOpened FakeRegistry::Hand(const std::string& id, std::uint32_t access) {
    open_[next_] = {id, access};
    return {static_cast<RegKey>(next_++), RegStatus::Ok};
}

RegOpened FakeRegistry::OpenKey(RegRoot root, const std::string& path, std::uint32_t access) {
    const std::string id = KeyId(root, path);
    if (!keys.count(id))
        return {RegKey::None, RegStatus::Failed};
    if (Refused(root, id, access))
        return {RegKey::None, RegStatus::AccessDenied};
    return Hand(id, access);
}

RegOpened FakeRegistry::CreateKey(RegRoot root, const std::string& path, std::uint32_t access) {
    const std::string id = KeyId(root, path);
    if (Refused(root, id, access))
        return {RegKey::None, RegStatus::AccessDenied};
    MakeKey(id);
    return Hand(id, access);
}

void FakeRegistry::CloseKey(RegKey key) {
    open_.erase(static_cast<std::uintptr_t>(key));
}

FakeRegistry::Key* FakeRegistry::Resolve(RegKey key, bool forWrite) {
    auto it = open_.find(static_cast<std::uintptr_t>(key));
    // KEY_SET_VALUE: the right that writing and deleting values needs.
    if (it == open_.end() || (forWrite && !(it->second.second & 0x0002)))
        return nullptr;
    auto k = keys.find(it->second.first);
    return k == keys.end() ? nullptr : &k->second;
}

bool FakeRegistry::QueryValue(RegKey key, const std::string& name, RegValue& value) {
    Key* k = Resolve(key, false);
    if (!k)
        return false;
    auto v = k->values.find(Upper(name));
    if (v == k->values.end())
        return false;
    value = v->second;
    return true;
}

// A UTF-8 text after a round trip through a Western code page: what lies above U+00FF is lost.
static std::vector<std::uint8_t> ThroughCodePage(const std::vector<std::uint8_t>& utf8) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::uint8_t lead = utf8[i];
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (lead < 0x80 || lead == 0xC2 || lead == 0xC3)
            out.insert(out.end(), utf8.begin() + i, utf8.begin() + std::min(i + length, utf8.size()));
        else
            out.push_back('?');
        i += length;
    }
    return out;
}

bool FakeRegistry::SetValue(RegKey key, const std::string& name, const RegValue& value) {
    if (value.type != RegType::Sz && value.type != RegType::ExpandSz)
        return Store(key, name, value);
    return Store(key, name, {value.type, ThroughCodePage(value.data)});
}

bool FakeRegistry::Store(RegKey key, const std::string& name, const RegValue& value) {
    Key* k = Resolve(key, true);
    if (!k || refuseWrites.count(Upper(name)))
        return false;
    k->values[Upper(name)] = value;
    k->names[Upper(name)] = name;
    writes.push_back(name);
    return true;
}

bool FakeRegistry::QueryWideStringValue(RegKey key, const std::string& name, std::string& utf8Text) {
    RegValue value;
    if (!QueryValue(key, name, value) || value.type != RegType::Sz)
        return false;
    utf8Text.assign(value.data.begin(), std::find(value.data.begin(), value.data.end(), std::uint8_t{0}));
    return true;
}

bool FakeRegistry::SetWideStringValue(RegKey key, const std::string& name, const std::string& utf8Text) {
    RegValue v{RegType::Sz, std::vector<std::uint8_t>(utf8Text.begin(), utf8Text.end())};
    v.data.push_back(0);
    return Store(key, name, v);
}

bool FakeRegistry::DeleteValue(RegKey key, const std::string& name) {
    Key* k = Resolve(key, true);
    if (!k)
        return false;
    k->names.erase(Upper(name));
    return k->values.erase(Upper(name)) > 0;
}

bool FakeRegistry::DeleteKey(RegRoot root, const std::string& path) {
    const std::string id = KeyId(root, path);
    return !Refused(root, id, RegAccess::Write) && keys.erase(id) > 0;
}

// ---- shell

bool FakeShell::NotifyIcon(NotifyOp op, const TNotifyIconData& data) {
    trayCalls.push_back({op, data});
    switch (op) {
    case NotifyOp::Add:
        if (trayIconPresent)
            return false;
        trayIconPresent = true;
        trayIcon = data.hIcon;
        return true;
    case NotifyOp::Modify:
        if (!trayIconPresent)
            return false;
        if (data.uFlags & NotifyFlag::Icon)
            trayIcon = data.hIcon;
        return true;
    case NotifyOp::Delete:
        if (!trayIconPresent)
            return false;
        trayIconPresent = false;
        trayIcon = IconHandle::None;
        return true;
    }
    return false;
}

int FakeShell::PopupMenu(WindowHandle owner, TPoint at, const std::vector<std::string>& items,
                         const PopupSubmenu& submenu) {
    popupsAt.push_back(at);
    popupOwner = owner;
    popupItems = items;
    popupSubmenu = submenu;
    return popupChoice;
}

// ---- dialogs

void FakeDialogs::ShowMessage(const std::string& text) {
    shown.push_back({Shown::Message, text});
    if (whileMessageBox)
        whileMessageBox();
}

void FakeDialogs::ShowError(const std::string& text) {
    shown.push_back({Shown::Error, text});
    if (whileMessageBox)
        whileMessageBox();
}

bool FakeDialogs::Ask(const std::string& text) {
    questions.push_back(text);
    if (answers.empty())
        return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
}

std::optional<std::string> FakeDialogs::ChooseFile(TForm&, bool save, const std::string&,
                                                   const std::string& extension,
                                                   const std::string& suggestedName) {
    fileDialogs.push_back(std::string(save ? "save " : "open ") + extension + " " + suggestedName);
    if (chosenFiles.empty())
        return std::nullopt;
    std::string path = chosenFiles.front();
    chosenFiles.pop_front();
    return path;
}

void FakeDialogs::ShowModal(TForm& form) {
    RunModal(form, nullptr);
}

void FakeDialogs::ShowModal(TForm& form, TForm& owner) {
    RunModal(form, &owner);
}

void FakeDialogs::RunModal(TForm& form, const TForm* owner) {
    modalOwners.push_back(owner);
    // A form without a window gets one for the time it is shown, as the real modal loop builds it.
    FakeFormWindow window;
    const bool ownWindow = !form.HasWindow();
    if (ownWindow)
        form.AttachWindow(&window);
    auto leave = [&] {
        --modalDepth;
        if (ownWindow)
            form.AttachWindow(nullptr);
    };
    ++modalDepth;
    try {
        if (whileModal)
            whileModal(form);
    } catch (...) {
        leave();
        throw;
    }
    leave();
}

std::optional<TPoint> FakeDialogs::CapturePoint(TForm& form, bool inWindow, const CaptureWords& words) {
    captures.push_back({&form, inWindow, words});
    if (pickedPoints.empty())
        return std::nullopt;
    const std::optional<TPoint> picked = pickedPoints.front();
    pickedPoints.pop_front();
    return picked;
}

std::vector<std::string> FakeDialogs::Messages() const {
    std::vector<std::string> out;
    for (auto& s : shown)
        if (s.kind == Shown::Message)
            out.push_back(s.text);
    return out;
}

std::vector<std::string> FakeDialogs::Errors() const {
    std::vector<std::string> out;
    for (auto& s : shown)
        if (s.kind == Shown::Error)
            out.push_back(s.text);
    return out;
}
