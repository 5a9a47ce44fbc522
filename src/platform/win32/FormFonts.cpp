#include "platform/win32/FormFonts.h"

#include "platform/FormGeometry.h"
#include "platform/win32/Text.h"

namespace {

int CALLBACK NoteFaceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

std::wstring InstalledFace(const std::string& face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    const std::wstring name = Widen(face);
    name.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    WindowDC screen(nullptr);
    EnumFontFamiliesExW(screen.Get(), &wanted, NoteFaceFound, reinterpret_cast<LPARAM>(&found), 0);
    if (found)
        return name;
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    return metrics.lfMessageFont.lfFaceName;
}

} // namespace

HFONT FormFonts::Get(const TFont& font, int dpi) {
    const int height = FontHeight(font, dpi);
    auto key = std::make_tuple(font.Name, height, font.Bold);
    auto found = fonts_.find(key);
    if (found != fonts_.end())
        return found->second.Get();
    LOGFONTW logFont{};
    logFont.lfHeight = height;
    logFont.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfQuality = DEFAULT_QUALITY;
    InstalledFace(font.Name).copy(logFont.lfFaceName, LF_FACESIZE - 1);
    return fonts_.emplace(key, OwnedFont(CreateFontIndirectW(&logFont))).first->second.Get();
}
