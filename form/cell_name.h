#pragma once
// Names of the input cells: "Matrix" + row + column for a cost, "Matrix0" +
// row for a supply, "Matrix" + column + "0" for a demand, numbers in plain
// decimal from 1 to MaxSize.

#include <optional>
#include <string>
#include <string_view>

namespace kelmora {

enum class CellKind { Cost, Supply, Demand };

// A supply cell has col 0, a demand cell row 0.
struct CellId {
    CellKind kind = CellKind::Cost;
    int row = 0;
    int col = 0;
    friend bool operator==(const CellId&, const CellId&) = default;
};

inline CellId CostCell(int row, int col) { return {CellKind::Cost, row, col}; }
inline CellId SupplyCell(int row) { return {CellKind::Supply, row, 0}; }
inline CellId DemandCell(int col) { return {CellKind::Demand, 0, col}; }

std::string CellName(const CellId& cell);

// The cell a name was built for, or nothing for any other string. Numbers
// run from 1 to MaxSize without leading zeros, so a digit string starting
// with 0 is a supply, at most one split gives two such numbers (a cost) and
// anything else can only be a column followed by 0 (a demand).
std::optional<CellId> ParseCellName(std::string_view name);

}  // namespace kelmora
