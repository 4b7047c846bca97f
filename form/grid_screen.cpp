/*
 * Works out the grid screen as plain data and draws nothing. GridCells sets the order, and each id
 * it gives yields that cell's name, place and spoken name, so firstFocus is an index into the same
 * order.
 */
#include "form/grid_screen.h"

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
    // Typing starts in the first cost cell, the first one made.
    GridScreen screen{
        .hidden = SetupControls, .cells = {}, .inputButton = {}, .report = {}, .firstFocus = 0};
    for (const CellId& id : GridCells(R, C))
        screen.cells.push_back({id, CellName(id), CellPosition(id, R, C), SpokenCellName(id)});
    // The width is needed because the button is right-aligned: 50 wide with C = 2, its left edge
    // is 75 - 50 = 25.
    const ControlSpec& button = FormControl(Part::InputButton);
    screen.inputButton = {button.part, InputButtonPosition(button.bounds.width, R, C)};
    screen.report = {Part::Report, ReportPosition(C)};
    return screen;
}

}  // namespace kelmora
