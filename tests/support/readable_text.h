#pragma once
// GoogleTest prints a UTF-8 string's text beside its bytes ("As Text:"), but
// a UTF-16 or wide string only as code units: a failed comparison of the
// report's rows or a Win32 control's text would show "\x421\x442...". These
// printers add the text to them the same way. Every GoogleTest program's
// sources include this header first (tests/CMakeLists.txt), since a printer
// has to be seen before the comparison that prints.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace kelmora::testing {

// UTF-8 of UTF-16 (two-byte units) or UTF-32 (four-byte units); a lone
// surrogate becomes U+FFFD, so a broken text still prints.
template <typename Unit>
std::string Utf8Of(std::basic_string_view<Unit> units)
{
    std::string utf8;
    for (std::size_t k = 0; k < units.size(); ++k) {
        auto point = static_cast<char32_t>(units[k]);
        if constexpr (sizeof(Unit) == 2) {
            const bool high = point >= 0xD800 && point < 0xDC00;
            const bool low_next = k + 1 < units.size()
                && static_cast<char32_t>(units[k + 1]) >= 0xDC00
                && static_cast<char32_t>(units[k + 1]) < 0xE000;
            if (high && low_next) {
                point = 0x10000 + ((point - 0xD800) << 10)
                    + (static_cast<char32_t>(units[k + 1]) - 0xDC00);
                ++k;
            } else if (point >= 0xD800 && point < 0xE000) {
                point = 0xFFFD;
            }
        }
        if (point < 0x80) {
            utf8 += static_cast<char>(point);
        } else if (point < 0x800) {
            utf8 += static_cast<char>(0xC0 | (point >> 6));
            utf8 += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (point >> 12));
            utf8 += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (point >> 18));
            utf8 += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (point & 0x3F));
        }
    }
    return utf8;
}

// The code units as GoogleTest prints them, then, when there is more than
// ASCII, the text, as GoogleTest does for UTF-8 strings.
template <typename Text>
struct TextPrinter {
    static void Print(const Text& text, std::ostream* os)
    {
        using Unit = typename Text::value_type;
        const std::basic_string_view<Unit> units(text);
        ::testing::internal::PrintTo(std::basic_string<Unit>(units), os);
        for (const Unit unit : units) {
            if (static_cast<char32_t>(unit) >= 0x80) {
                *os << "\n    As Text: \"" << Utf8Of(units) << '"';
                return;
            }
        }
    }
};

}  // namespace kelmora::testing

namespace testing::internal {

// GoogleTest's own printers for these types print only the code units.
template <>
class UniversalPrinter<std::u16string> : public kelmora::testing::TextPrinter<std::u16string> {
};
template <>
class UniversalPrinter<std::u16string_view>
    : public kelmora::testing::TextPrinter<std::u16string_view> {
};
template <>
class UniversalPrinter<std::wstring> : public kelmora::testing::TextPrinter<std::wstring> {
};
template <>
class UniversalPrinter<std::wstring_view>
    : public kelmora::testing::TextPrinter<std::wstring_view> {
};

}  // namespace testing::internal
