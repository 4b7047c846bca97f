#include "form/cell_rule.h"

#include <utility>

namespace kelmora {

KeptText KeepCellText(std::u32string_view typed, int cursor)
{
    KeptText kept;
    for (std::size_t k = 0; k < typed.size() && kept.text.size() < CellDigits; ++k) {
        if (!CellKeeps(typed[k]))
            continue;
        kept.text += static_cast<char>(typed[k]);
        if (std::cmp_less(k, cursor))
            ++kept.cursor;
    }
    return kept;
}

std::string_view CellValueText(std::string_view shown)
{
    const std::size_t end = shown.find_last_not_of(' ');
    return shown.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

}  // namespace kelmora
