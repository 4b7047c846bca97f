#pragma once
// How GoogleTest prints what an edit field keeps.

#include <ostream>

#include "kept_text.h"

namespace kelmora {

inline void PrintTo(const KeptText& kept, std::ostream* os)
{
    *os << "'" << kept.text << "' cursor " << kept.cursor;
}

}  // namespace kelmora
