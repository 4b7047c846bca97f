#include "win32/form_font.h"

#include "form/form_layout.h"
#include "win32/wide_text.h"
#include "win32/windows_error.h"

namespace kelmora::win32 {

FontObject CreateFormFont()
{
    const std::wstring face = Widen(kelmora::FontName);
    // The captions are Russian: the font mapper takes the face's Cyrillic
    // variant, or a face that has one where the face has none.
    HFONT font = CreateFontW(-kelmora::FontPixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
        RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
        DEFAULT_PITCH | FF_SWISS, face.c_str());
    if (!font)
        ThrowLastError("Не удалось создать шрифт окна");
    return FontObject(font);
}

namespace {

// A screen DC with the font selected, restored and released on leaving.
class FontDc {
public:
    explicit FontDc(HFONT font)
        : dc_(GetDC(nullptr))
        , previous_(SelectObject(dc_, font))
    {
    }
    ~FontDc()
    {
        SelectObject(dc_, previous_);
        ReleaseDC(nullptr, dc_);
    }
    FontDc(const FontDc&) = delete;
    FontDc& operator=(const FontDc&) = delete;
    HDC get() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace

int LineHeight(HFONT font)
{
    const FontDc dc(font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.get(), &metrics);
    return metrics.tmHeight;
}

SIZE TextExtent(HFONT font, const std::wstring& text)
{
    const FontDc dc(font);
    SIZE size{};
    GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

}  // namespace kelmora::win32
