#pragma once
// The grid screen "Создать" switches to, for R rows and C columns: the setup
// controls it hides, the cells it creates, where it puts the input button and
// the report area, and where typing starts. The session works it out and the
// form's flow draws it through the view.

#include <array>
#include <string>
#include <vector>

#include "form/cell_name.h"
#include "form/form_layout.h"
#include "form/grid_layout.h"

namespace kelmora {

struct GridCell {
    CellId id;  // its kind, row and column
    std::string name;  // CellName(id)
    Point place;  // its top left corner in the client area
    std::string spokenName;  // what a screen reader says for it (UTF-8)
};

// A design-time control the grid screen shows at a new place.
struct PlacedControl {
    Part part = Part::InputButton;
    Point place;
};

struct GridScreen {
    // Hidden for good, in this order.
    std::array<Part, 5> hidden;
    // In creation order, which is also the tab order and the order a press
    // reads them in; each shown once created.
    std::vector<GridCell> cells;
    PlacedControl inputButton;  // "Ввод", shown
    PlacedControl report;  // the report area, shown, its size kept
    std::size_t firstFocus = 0;  // the index of the cell that takes the focus
};

GridScreen DescribeGridScreen(int R, int C);

// A cell's spoken name: "Стоимость, строка 1, столбец 2", "Запас, строка 1",
// "Потребность, столбец 2".
std::string SpokenCellName(const CellId& cell);

}  // namespace kelmora
