#pragma once
// How the application's error box words a message that ends a click handler.

#include <string>
#include <string_view>

namespace kelmora {

// The message for a failure that carries none of its own.
inline constexpr std::string_view UnknownErrorText = "Неизвестная ошибка";

// The message with a full stop added when its last character sorts after
// '.', as every letter and digit does (UTF-8: a Cyrillic letter's last byte
// is above 0x7F).
std::string ErrorBoxText(std::string_view message);

}  // namespace kelmora
