/*
 * Converts between a cell's id and its control name. Row and column are joined without a
 * separator, so parsing has to find where one number ends and the next begins. It does so by
 * trying splits and letting CellNumber refuse leading zeros and values above MaxSize.
 */
#include "form/cell_name.h"

#include "core/problem_state.h"

namespace kelmora {
namespace {

constexpr std::string_view Prefix = "Matrix";

// The number a canonical digit string from 1 to MaxSize stands for, else 0.
int CellNumber(std::string_view digits)
{
    // Limiting the text to two digits also keeps the value below 100, so the sum cannot overflow.
    if (digits.empty() || digits.size() > 2 || digits.front() == '0')
        return 0;
    int value = 0;
    for (const char ch : digits) {
        if (ch < '0' || ch > '9')
            return 0;
        value = value * 10 + (ch - '0');
    }
    return value <= MaxSize ? value : 0;
}

}  // namespace

// Does not check the range; only numbers from 1 to MaxSize can be read back by ParseCellName.
std::string CellName(const CellId& cell)
{
    const std::string row = std::to_string(cell.row);
    const std::string col = std::to_string(cell.col);
    switch (cell.kind) {
    case CellKind::Cost:
        return std::string(Prefix) + row + col;
    case CellKind::Supply:
        return std::string(Prefix) + "0" + row;
    case CellKind::Demand:
        return std::string(Prefix) + col + "0";
    }
    return {};
}

std::optional<CellId> ParseCellName(std::string_view name)
{
    if (!name.starts_with(Prefix))
        return std::nullopt;
    const std::string_view digits = name.substr(Prefix.size());
    if (digits.empty())
        return std::nullopt;

    if (digits.front() == '0') {
        if (const int row = CellNumber(digits.substr(1)))
            return SupplyCell(row);
        return std::nullopt;
    }
    // For "10" the only split gives 1 and 0; the 0 is refused, so the name falls through to the
    // demand of column 1.
    for (std::size_t split = 1; split < digits.size(); ++split) {
        const int row = CellNumber(digits.substr(0, split));
        const int col = CellNumber(digits.substr(split));
        if (row && col)
            return CostCell(row, col);
    }
    if (digits.back() == '0')
        if (const int col = CellNumber(digits.substr(0, digits.size() - 1)))
            return DemandCell(col);
    return std::nullopt;
}

}  // namespace kelmora
