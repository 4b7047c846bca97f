#include "win32/form_font.h"

#include <algorithm>

#include "form/dpi_scale.h"
#include "form/form_layout.h"
#include "win32/wide_text.h"
#include "win32/windows_error.h"

namespace kelmora::win32 {

FontObject CreateFormFont(int dpi)
{
    const std::wstring face = Widen(kelmora::FontName);
    // The captions are Russian: the font mapper takes the face's Cyrillic
    // variant, or a face that has one where the face has none.
    HFONT font = CreateFontW(-kelmora::ScaleToDpi(kelmora::FontPixels, dpi), 0, 0, 0, FW_NORMAL,
        FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, face.c_str());
    if (!font)
        ThrowLastError("Не удалось создать шрифт окна");
    return FontObject(font);
}

int LineHeight(HFONT font)
{
    const FontDc dc(font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.get(), &metrics);
    return metrics.tmHeight;
}

namespace {

// The widest run of one digit repeated.
int DigitsWidth(HFONT font, int digits)
{
    int widest = 0;
    for (wchar_t digit = L'0'; digit <= L'9'; ++digit)
        widest = std::max<int>(
            widest, TextExtent(font, std::wstring(static_cast<std::size_t>(digits), digit)).cx);
    return widest;
}

}  // namespace

FontObject FitDigits(HFONT font, int digits, int width)
{
    // An edit scrolls its text as soon as the caret after it would stand on
    // its right edge.
    constexpr int Caret = 1;
    if (DigitsWidth(font, digits) + Caret <= width)
        return {};
    LOGFONTW face{};
    GetObjectW(font, sizeof face, &face);
    TEXTMETRICW metrics{};
    {
        const FontDc dc(font);
        GetTextMetricsW(dc.get(), &metrics);
    }
    for (int average = metrics.tmAveCharWidth; average > 0; --average) {
        face.lfWidth = average;
        HFONT narrower = CreateFontIndirectW(&face);
        if (!narrower)
            ThrowLastError("Не удалось создать шрифт ячеек");
        FontObject candidate(narrower);
        if (DigitsWidth(candidate.get(), digits) + Caret <= width)
            return candidate;
    }
    return {};
}

SIZE TextExtent(HFONT font, const std::wstring& text)
{
    const FontDc dc(font);
    SIZE size{};
    GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

}  // namespace kelmora::win32
