/*
 * Cuts trailing blanks off a cell's text; all blanks leave it empty.
 */
#include "form/cell_rule.h"

namespace kelmora {

std::string_view CellValueText(std::string_view shown)
{
    const std::size_t end = shown.find_last_not_of(' ');
    return shown.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

}  // namespace kelmora
