#pragma once
// Texts between the UTF-8 of the model and the UTF-16 of the W functions.

#include <string>
#include <string_view>

namespace kelmora::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// The text as UTF-32, as the input rules read it.
std::u32string ToCodePoints(std::wstring_view utf16);

// A multi-line edit ends its lines with "\r\n"; the model with '\n'.
std::wstring WithCrLf(std::wstring_view lines);
std::wstring WithoutCr(std::wstring_view lines);

}  // namespace kelmora::win32
