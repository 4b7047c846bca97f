#pragma once
// The report area takes each report at its end.

#include <windows.h>

#include <string>

namespace kelmora::win32 {

// Appends the report's lines (joined by '\n') at the end of the report
// area's window, on a line of their own after what is there; the caret
// ends after it, in view.
void AppendReport(HWND memo, const std::string& report);

}  // namespace kelmora::win32
