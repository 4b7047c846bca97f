#pragma once
// Whether a cell shows all three of its digits: the first at the text's left
// edge, nothing scrolled away, the last ending inside the cell.

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "win32/form_font.h"

namespace kelmora::testing {

// What a cell is checked with: wide digits, and a narrow one first.
inline constexpr std::array<const wchar_t*, 3> ThreeDigitCases{L"999", L"100", L"888"};

inline void ExpectAllInView(HWND cell, std::wstring_view digits, std::string_view when)
{
    RECT text{};
    SendMessageW(cell, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    RECT client{};
    GetClientRect(cell, &client);
    auto* font = reinterpret_cast<HFONT>(SendMessageW(cell, WM_GETFONT, 0, 0));
    const int last = kelmora::win32::TextExtent(font, std::wstring(digits.substr(2, 1))).cx;
    auto x = [&](int k) {
        return static_cast<short>(
            LOWORD(SendMessageW(cell, EM_POSFROMCHAR, static_cast<WPARAM>(k), 0)));
    };
    EXPECT_EQ(SendMessageW(cell, EM_GETFIRSTVISIBLELINE, 0, 0), 0)
        << when << ": first digit scrolled away";
    EXPECT_GE(x(0), text.left) << when;
    EXPECT_GE(x(0), client.left) << when;
    EXPECT_LE(x(2) + last, client.right) << when << ": last digit cut";
}

}  // namespace kelmora::testing
