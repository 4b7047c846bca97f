#pragma once
// The window model's texts are UTF-8; Qt's are UTF-16.

#include <string_view>

#include <QString>

namespace kelmora::qt {

inline QString Utf8Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kelmora::qt
