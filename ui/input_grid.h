#pragma once
// The input grid built by "Создать": cells placed on the window's client
// area as the grid screen describes them.

class QWidget;

namespace kelmora {
struct GridCell;
}

namespace kelmora::qt {

class TMaskEdit;

// Creates the cell as a child of clientArea, named, spoken for, placed and
// shown; creation order is also the tab order.
TMaskEdit* CreateCell(QWidget& clientArea, const GridCell& cell);

// Resizes the client area to what it shows, so that the window scrolls when
// it is smaller than that.
void FitClientArea(QWidget& clientArea);

}  // namespace kelmora::qt
