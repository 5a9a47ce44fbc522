#pragma once
// Control models. Each owns its value and raises its events by one rule, whether the program or the user
// changes it:
//  - TCheckBox.Checked and TRadioGroup.ItemIndex raise OnClick once, at once, and only on a real change
//    (a radio group cleared to no item clicks nothing);
//  - TEdit.Text raises OnChange only on a real change;
//  - THotKey.HotKey / Modifiers written by the program raise nothing; a user edit raises OnChange;
//  - TPointList.Points raises OnChange only on a real change; its ItemIndex written by the program raises
//    nothing, a user selection raises OnSelect.
// A model may be bound to a real window through IControlView; unbound it runs on its own (tests,
// option controls that are never seen).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using TNotifyEvent = std::function<void()>;

// What a binding to a real window offers the model.
class IControlView {
public:
    virtual ~IControlView() = default;
    virtual void Refresh() = 0; // mirror the model's current state into the window
    virtual void Focus() = 0;   // give the window the keyboard focus
};

class TControl {
public:
    TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl() = default;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    void SetFocus();

    void Bind(IControlView* view) { view_ = view; }

protected:
    void Changed();

private:
    bool enabled_ = true;
    IControlView* view_ = nullptr;
};

class TLabel : public TControl {
public:
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

private:
    std::string caption_;
};

// A push button (with or without a picture).
class TButton : public TControl {
public:
    TNotifyEvent OnClick;
    void Click(); // a user click
};

class TCheckBox : public TControl {
public:
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    TNotifyEvent OnClick;

private:
    bool checked_ = false;
};

class TRadioGroup : public TControl {
public:
    explicit TRadioGroup(std::vector<std::string> items = {}) : items_(std::move(items)) {}
    const std::vector<std::string>& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    // Clamps to -1 (no item) .. the last item.
    void SetItemIndex(int index);
    TNotifyEvent OnClick;

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

// A list of texts, at most one of them selected.
class TListBox : public TControl {
public:
    const std::vector<std::string>& Items() const { return items_; }
    // New items, none selected. Raises nothing.
    void SetItems(std::vector<std::string> items);
    int ItemIndex() const { return itemIndex_; }
    // Clamps to -1 (none) .. the last item; raises OnClick once, on a real change.
    void SetItemIndex(int index);
    TNotifyEvent OnClick;

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

class TEdit : public TControl {
public:
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    // Limits what the user can type; 0 means no limit. Program writes are taken whole.
    int MaxLength = 0;

    // A typed character goes through OnKeyPress first; a handler sets it to 0 to discard it.
    // Returns the character to pass to the field, 0 when discarded.
    char KeyPress(char key);

    TNotifyEvent OnChange;
    std::function<void(char& key)> OnKeyPress;
    TNotifyEvent OnExit;
    void Exit(); // the field lost the focus

private:
    std::string text_;
};

// The modifier set of a hotkey field.
enum class THKModifier : std::uint8_t { hkShift = 1, hkCtrl = 2, hkAlt = 4, hkExt = 8 };

class THKModifiers {
public:
    constexpr THKModifiers() = default;
    constexpr THKModifiers(std::initializer_list<THKModifier> members) {
        for (auto m : members)
            bits_ |= static_cast<std::uint8_t>(m);
    }
    constexpr bool Has(THKModifier m) const { return (bits_ & static_cast<std::uint8_t>(m)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr void Include(THKModifier m) { bits_ |= static_cast<std::uint8_t>(m); }
    friend constexpr bool operator==(THKModifiers, THKModifiers) = default;

private:
    std::uint8_t bits_ = 0;
};

// Shortcut value: low byte a virtual-key code, $2000 Shift, $4000 Ctrl, $8000 Alt; 0 means none.
using TShortCut = std::uint16_t;

namespace ShortCutBit {
// Only in the word of a key to press (settings/PressKey.h): the numeric keypad's key of that code.
constexpr TShortCut Numpad = 0x0100;
constexpr TShortCut Shift = 0x2000;
constexpr TShortCut Ctrl = 0x4000;
constexpr TShortCut Alt = 0x8000;
} // namespace ShortCutBit

class THotKey : public TControl {
public:
    // The key's low byte plus the modifier bits; reading also refreshes Modifiers from the field.
    TShortCut HotKey() const;
    // Keeps value AND $1FFF as the key and rebuilds Modifiers from bits 13-15. Raises nothing.
    void SetHotKey(TShortCut value);
    THKModifiers Modifiers() const { return modifiers_; }
    void SetModifiers(THKModifiers modifiers);

    // A user edit of the field: the key and modifiers the user entered. Raises OnChange. A modifier
    // alone (no key) is the user on the way to a chord, or passing through with Shift+Tab: the field
    // keeps its value and raises nothing. No key and no modifier clears it.
    void UserEdit(std::uint16_t key, THKModifiers modifiers);
    std::uint16_t Key() const { return key_; }
    TNotifyEvent OnChange;
    // The name a value is shown by where the system's field has none for it (a mouse button); the empty
    // text leaves the value to the system's field.
    std::function<std::string(TShortCut)> OwnName;

private:
    std::uint16_t key_ = 0;
    THKModifiers modifiers_;
};

// One point of a click sequence: where (physical pixels) and how many events a run spends there.
struct TListPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Clicks = 1;
    friend bool operator==(const TListPoint&, const TListPoint&) = default;
};

// The keys a list of points acts on by itself: Delete, Ctrl+Up and Ctrl+Down.
enum class TListKey { Delete, MoveUp, MoveDown };

// A list of points shown as a report list, one row a point, with at most one selected row.
class TPointList : public TControl {
public:
    // A key of TListKey pressed in the list.
    std::function<void(TListKey)> OnKey;
    void KeyDown(TListKey key) {
        if (OnKey)
            OnKey(key);
    }

    const std::vector<TListPoint>& Points() const { return points_; }
    // Keeps the selection on its row where that row still exists, otherwise on none.
    void SetPoints(std::vector<TListPoint> points);
    // The selected row, -1 for none.
    int ItemIndex() const { return itemIndex_; }
    // Clamps to -1 (none) .. the last row.
    void SetItemIndex(int index);
    // A selection by the user: sets ItemIndex and raises OnSelect on a real change.
    void Select(int index);
    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;

private:
    std::vector<TListPoint> points_;
    int itemIndex_ = -1;
};
