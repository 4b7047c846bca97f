/*
 * Converts text between UTF-8, UTF-16 and UTF-32 and between line ending styles, each function
 * returning a new string. The UTF-8 conversions call the system twice, first for the length, then
 * to fill a buffer of that size.
 */
#include "win32/wide_text.h"

#include <windows.h>

namespace kelmora::win32 {

std::wstring Widen(std::string_view utf8)
{
    // The system call fails on a length of zero, so empty text returns before it.
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    // With an explicit source length the count includes no terminating NUL, so the string gets
    // exactly the converted units.
    std::wstring wide(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)),
        L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string Narrow(std::wstring_view utf16)
{
    if (utf16.empty())
        return {};
    const int size = static_cast<int>(utf16.size());
    std::string narrow(static_cast<std::size_t>(WideCharToMultiByte(
                           CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, narrow.data(),
        static_cast<int>(narrow.size()), nullptr, nullptr);
    return narrow;
}

std::u32string ToCodePoints(std::wstring_view utf16)
{
    std::u32string points;
    points.reserve(utf16.size());
    for (std::size_t k = 0; k < utf16.size(); ++k) {
        const wchar_t unit = utf16[k];
        const bool pair = unit >= 0xD800 && unit < 0xDC00 && k + 1 < utf16.size()
            && utf16[k + 1] >= 0xDC00 && utf16[k + 1] < 0xE000;
        if (pair) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            points += static_cast<char32_t>(
                0x10000 + ((unit - 0xD800) << 10) + (utf16[k + 1] - 0xDC00));
            ++k;
        } else {
            // A surrogate without its partner passes through as its own value.
            points += static_cast<char32_t>(unit);
        }
    }
    return points;
}

std::wstring WithCrLf(std::wstring_view lines)
{
    std::wstring out;
    out.reserve(lines.size() + lines.size() / 8);
    for (const wchar_t ch : lines) {
        if (ch == L'\n')
            out += L'\r';
        out += ch;
    }
    return out;
}

std::wstring WithoutCr(std::wstring_view lines)
{
    std::wstring out;
    out.reserve(lines.size());
    for (const wchar_t ch : lines)
        if (ch != L'\r')
            out += ch;
    return out;
}

}  // namespace kelmora::win32
