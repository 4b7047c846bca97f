// Any string given to ParseCellName: it is refused, or it names a cell in
// range whose name is that very string. Every genuine name is accepted.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "core/problem_state.h"
#include "form/cell_name.h"
#include "fuzz/require.h"

namespace {

using kelmora::CellKind;
using kelmora::MaxSize;

bool InRange(int k) { return k >= 1 && k <= MaxSize; }

bool ValidCell(const kelmora::CellId& cell)
{
    switch (cell.kind) {
    case CellKind::Cost:
        return InRange(cell.row) && InRange(cell.col);
    case CellKind::Supply:
        return InRange(cell.row) && cell.col == 0;
    case CellKind::Demand:
        return cell.row == 0 && InRange(cell.col);
    }
    return false;
}

// The names of all MaxSize * MaxSize + 2 * MaxSize cells.
const std::set<std::string, std::less<>>& GenuineNames()
{
    static const std::set<std::string, std::less<>> names = [] {
        std::set<std::string, std::less<>> all;
        for (int a = 1; a <= MaxSize; ++a) {
            all.insert(kelmora::CellName(kelmora::SupplyCell(a)));
            all.insert(kelmora::CellName(kelmora::DemandCell(a)));
            for (int b = 1; b <= MaxSize; ++b)
                all.insert(kelmora::CellName(kelmora::CostCell(a, b)));
        }
        return all;
    }();
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    const auto cell = kelmora::ParseCellName(name);
    if (!cell) {
        KELMORA_REQUIRE(!GenuineNames().contains(name));
        return 0;
    }
    KELMORA_REQUIRE(ValidCell(*cell));
    KELMORA_REQUIRE(kelmora::CellName(*cell) == name);
    return 0;
}
