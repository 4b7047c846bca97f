#pragma once
// The window's half of a press of "Ввод": the cells in, the report out.

#include <string>
#include <vector>

#include "form/press.h"

class QWidget;

namespace kelmora::qt {

class TMemo;

// Every input cell of the client area, name and shown text, in creation
// order.
std::vector<CellText> GatherCells(const QWidget& clientArea);

// Appends the report's lines at the end of the report area.
void AppendToMemo(TMemo& memo, const std::string& report);

}  // namespace kelmora::qt
