#pragma once
// The window's half of a press of "Ввод": the cells in, the report out.

#include "problem_state.h"
#include "report_lines.h"

class QPlainTextEdit;
class QWidget;

// Reads every input cell of the client area, in creation order, into its slot
// of the state. Throws kelmora::ConvertError at the first cell whose text is
// not a number; the cells read before it keep their values in the state.
void ReadGrid(const QWidget& clientArea, kelmora::ProblemState& state, int R, int C);

// Appends the lines at the end of the report area, one line each.
void AppendToMemo(QPlainTextEdit& memo, const kelmora::ReportLines& lines);
