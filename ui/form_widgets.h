#pragma once
// The Qt widget for each control the form describes and for each cell of
// the grid, made on the window's client area.

class QWidget;

namespace kelmora {
struct ControlSpec;
struct GridCell;
}  // namespace kelmora

namespace kelmora::qt {

class TMaskEdit;

// The control as a widget of its kind (a counter over the counter rule's
// range, a label as wide as its caption, a button, the report area), named,
// captioned, placed, sized, spoken for and shown or hidden as the form has
// it. The window's font must be in place first. Creation order is also the
// tab order.
QWidget* CreateControlWidget(QWidget& clientArea, const ControlSpec& control);

// The cell as an input cell, named, spoken for, placed and shown.
TMaskEdit* CreateCellWidget(QWidget& clientArea, const GridCell& cell);

}  // namespace kelmora::qt
