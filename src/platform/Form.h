#pragma once
// A form: a window class of the program, described by a layout that platform/win32 builds into a real
// window, with its control models bound to the child windows.
#include "platform/Controls.h"
#include "platform/Types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using TColor = std::uint32_t; // $00BBGGRR; values with bit 31 set name a system colour

namespace Colors {
constexpr TColor clBlack = 0x000000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clTeal = 0x808000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clSystem = 0x80000000;
constexpr TColor clBtnFace = clSystem | 15;
constexpr TColor clMenuText = clSystem | 7;
constexpr TColor clWindowText = clSystem | 8;
constexpr TColor clBtnText = clSystem | 18;
constexpr TColor clMenuBar = clSystem | 30;
constexpr TColor clDefault = 0x1FFFFFFF; // take the parent's
} // namespace Colors

struct TFont {
    std::string Name = "MS Sans Serif";
    int Size = 8; // points: the height in pixels follows from the DPI
    bool Bold = false;
    TColor Color = Colors::clWindowText;
};

// KeyField: a field that takes the key pressed in it, any key, into an edit's model as its word in digits.
enum class ControlKind {
    Panel,
    GroupBox,
    Label,
    CheckBox,
    RadioGroup,
    Edit,
    HotKey,
    BitButton,
    PointList,
    ListBox,
    KeyField
};
enum class TAlign { None, Top, Bottom, Client };

// The layouts are written for 96 pixels per inch; a window at another DPI scales them.
constexpr int DesignDpi = 96;

// What a character key types on the keyboard's layout, as UTF-8; empty when it types nothing.
using KeyCharacter = std::function<std::string(std::uint8_t code)>;
// The name a key field shows for a key word, given what the layout's character keys type.
using KeyNamer = std::function<std::string(std::uint16_t word, const KeyCharacter& character)>;

// A column of a report list: its heading and width (96-DPI units).
struct TColumn {
    std::string Caption;
    int Width = 0;
};

struct ControlDesc {
    ControlKind Kind = ControlKind::Label;
    std::string Name;
    std::string Parent; // empty: the form itself
    int Left = 0, Top = 0, Width = 0, Height = 0;
    TAlign Align = TAlign::None;
    std::string Caption; // UTF-8
    TFont Font;
    TColor Color = Colors::clDefault;
    bool Transparent = false;
    int TabOrder = -1;            // -1: takes no keyboard focus
    std::string Hint;             // shown on hover when not empty
    std::string Glyph;            // resource name of a button picture
    std::vector<TColumn> Columns; // a report list's, left to right
    bool Default = false;         // a button that Enter presses, drawn as the default button
    bool Cancel = false;          // a button that Esc presses
    std::string AccessibleName;   // what a screen reader calls a field without a label of its own
    KeyNamer KeyName;             // a key field's; its caption is what it shows while it waits for a key
    TControl* Model = nullptr;
};

// Where a control lies within its parent.
struct TBounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// A description with what every control of a layout has; the rest keeps its defaults.
inline ControlDesc PlaceControl(ControlKind kind, std::string name, std::string parent, TBounds bounds,
                                TControl* model) {
    ControlDesc desc;
    desc.Kind = kind;
    desc.Name = std::move(name);
    desc.Parent = std::move(parent);
    desc.Left = bounds.Left;
    desc.Top = bounds.Top;
    desc.Width = bounds.Width;
    desc.Height = bounds.Height;
    desc.Model = model;
    return desc;
}

struct FormLayout {
    std::string Caption;
    int ClientWidth = 0, ClientHeight = 0; // used when OuterWidth is 0
    int OuterWidth = 0, OuterHeight = 0;
    bool Sizable = false;
    bool MinimizeBox = true, MaximizeBox = false;
    TColor Color = Colors::clBtnFace;
    TFont Font;
    std::vector<ControlDesc> Controls;
};

// The real window of a form, as the form sees it.
class IFormWindow {
public:
    virtual ~IFormWindow() = default;
    virtual WindowHandle Handle() = 0;
    virtual bool Visible() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetFocus() = 0;
    virtual void SetIcon(IconHandle icon) = 0;
    // Asks the window to close, as a close request from outside would.
    virtual void Close() = 0;
    // The form's words have changed: the window takes the captions and hints of a fresh Layout() (the
    // same controls in the same order) and its labels' captions, and makes room for longer ones.
    virtual void Retext() = 0;
};

class TForm {
public:
    TForm() = default;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    virtual ~TForm() = default;

    virtual FormLayout Layout() = 0;
    virtual void FormCreate() {}
    virtual void FormDestroy() {}
    // A message for the form's own window that the layout does not cover; false leaves it to the
    // default handling.
    virtual bool WndProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
        (void)message, (void)wParam, (void)lParam;
        return false;
    }
    // A WM_COPYDATA message's tag and bytes; the result goes back to the sender (0: not taken).
    virtual std::intptr_t CopyData(std::uintptr_t tag, const std::string& bytes) {
        (void)tag, (void)bytes;
        return 0;
    }

    void AttachWindow(IFormWindow* window) { window_ = window; }
    IFormWindow& Window() { return *window_; }
    bool HasWindow() const { return window_ != nullptr; }

private:
    IFormWindow* window_ = nullptr;
};
