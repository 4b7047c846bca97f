/*
 * Assembles the grid screen for a given size as plain data, without creating or moving a control.
 * GridCells sets the order of the cells, and each id then yields its name, place and spoken name.
 * The button and the report keep their form names and get new places.
 */
#include "form/grid_screen.h"

#include "form/form_layout.h"

namespace kelmora {

std::string SpokenCellName(const CellId& cell)
{
    const std::string row = std::to_string(cell.row);
    const std::string col = std::to_string(cell.col);
    switch (cell.kind) {
    case CellKind::Cost:
        return "Стоимость, строка " + row + ", столбец " + col;
    case CellKind::Supply:
        return "Запас, строка " + row;
    case CellKind::Demand:
        return "Потребность, столбец " + col;
    }
    return {};
}

GridScreen DescribeGridScreen(int R, int C)
{
    GridScreen screen{.hidden = SetupControls,
        .cells = {},
        .inputButton = {},
        .report = {},
        .firstFocus = CellName(CostCell(1, 1))};
    for (const CellId& id : GridCells(R, C))
        screen.cells.push_back({id, CellName(id), CellPosition(id, R, C), SpokenCellName(id)});
    const Control& button = FormControl("Button2");
    // The width from the form is needed to align the button's right edge.
    screen.inputButton = {button.name, InputButtonPosition(button.bounds.width, R, C)};
    screen.report = {FormControl("Memo1").name, ReportPosition(C)};
    return screen;
}

}  // namespace kelmora
