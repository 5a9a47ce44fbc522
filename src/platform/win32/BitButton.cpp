#include "platform/win32/BitButton.h"

#include "platform/FormGeometry.h"
#include "platform/win32/Text.h"

#include <string>

namespace {

constexpr int GlyphSpacing = 4; // at 96 DPI

// The picture drawn at size px: the resource named after the picture and its size.
OwnedImageList LoadGlyph(const std::string& resource, int size) {
    if (resource.empty())
        return {};
    const std::wstring name = Widen(resource + std::to_string(size));
    OwnedBitmap picture(static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!picture)
        return {};
    COLORREF transparent = 0;
    {
        OwnedMemoryDC dc(CreateCompatibleDC(nullptr));
        SelectedObject selected(dc.Get(), picture.Get());
        transparent = GetPixel(dc.Get(), 0, size - 1);
    }
    OwnedImageList list(ImageList_Create(size, size, ILC_COLOR24 | ILC_MASK, 2, 0));
    if (list)
        ImageList_AddMasked(list.Get(), picture.Get(), transparent);
    return list;
}

} // namespace

BitButtonBinding::BitButtonBinding(const ControlDesc& desc, IDialogs& dialogs)
    : ControlBinding(desc, dialogs), model_(ModelOf<TButton>(desc)) {}

void BitButtonBinding::CreateWindows(HWND parent) {
    StyleChanged();
    AddWindow(parent, L"BUTTON", Desc().Caption, BS_OWNERDRAW | TabStop());
}

void BitButtonBinding::StyleChanged() {
    glyphSize_ = PictureSize(Style().dpi);
    glyph_ = LoadGlyph(Desc().Glyph, glyphSize_);
    if (!Windows().empty())
        InvalidateRect(Windows().front(), nullptr, TRUE);
}

// An owner-drawn button reports a quick second click as a double-click; it is a click all the same.
void BitButtonBinding::Command(HWND, UINT code) {
    if (code == BN_CLICKED || code == BN_DOUBLECLICKED)
        model_.Click();
}

bool BitButtonBinding::Press() {
    SendMessageW(Windows().front(), BM_CLICK, 0, 0);
    return true;
}

int BitButtonBinding::GlyphWidth(const std::wstring& caption) const {
    return glyph_ ? glyphSize_ + (caption.empty() ? 0 : ScaleToDpi(GlyphSpacing, Style().dpi)) : 0;
}

int BitButtonBinding::FitWidth() const {
    // The button's edge, 2 pixels wide at every DPI, and the default button's outline around it.
    const int frame = Desc().Default ? 3 : 2;
    return GlyphWidth(Widen(Desc().Caption)) + TextExtent(Desc().Caption).cx + 2 * frame;
}

void BitButtonBinding::MirrorCaption() {
    SetWindowTextW(Windows().front(), Widen(Desc().Caption).c_str());
    InvalidateRect(Windows().front(), nullptr, TRUE);
}

bool BitButtonBinding::DrawItem(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    RECT face = item.rcItem;
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    if (Desc().Default) { // the default button's dark outline, the face inside it
        FrameRect(dc, &face, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&face, -1, -1);
    }
    DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));

    const std::wstring caption = Widen(Desc().Caption);
    SelectedObject font(dc, Style().font);
    SIZE text{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
    const int glyphWidth = GlyphWidth(caption);
    const int shift = pushed ? 1 : 0;
    const int left = face.left + ((face.right - face.left) - (glyphWidth + text.cx)) / 2 + shift;
    const int middle = face.top + (face.bottom - face.top) / 2 + shift;

    if (glyph_)
        ImageList_Draw(glyph_.Get(), disabled ? 1 : 0, dc, left, middle - glyphSize_ / 2, ILD_TRANSPARENT);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(caption.c_str()),
               static_cast<WPARAM>(caption.size()), left + glyphWidth, middle - text.cy / 2, text.cx, text.cy,
               DST_TEXT | (disabled ? DSS_DISABLED : 0));

    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
        RECT focus = face;
        const int inset = ScaleToDpi(4, Style().dpi);
        InflateRect(&focus, -inset, -inset);
        DrawFocusRect(dc, &focus);
    }
    return true;
}
