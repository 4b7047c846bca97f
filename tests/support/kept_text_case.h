#pragma once
// A row of an edit field's keep table, and how GoogleTest prints what the
// field keeps.

#include <ostream>
#include <string>

#include "form/kept_text.h"

namespace kelmora {

// What is typed or pasted, with the cursor after it, and what is kept.
struct KeepCase {
    std::u32string typed;
    int cursor;
    KeptText kept;
};

inline void PrintTo(const KeptText& kept, std::ostream* os)
{
    *os << "'" << kept.text << "' cursor " << kept.cursor;
}

}  // namespace kelmora
