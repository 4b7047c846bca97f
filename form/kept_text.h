#pragma once
// What an edit field keeps of a typed or pasted text.

#include <string>

namespace kelmora {

// The kept text is ASCII, so the cursor counts its characters in any encoding.
struct KeptText {
    std::string text;
    int cursor = 0;  // characters of the kept text before the cursor
    friend bool operator==(const KeptText&, const KeptText&) = default;
};

}  // namespace kelmora
