#pragma once
// The report area: a multi-line edit that takes each report at its end.

#include <windows.h>

#include <string>

namespace kelmora::win32 {

// A multi-line edit refuses text past about 30,000 characters; the report
// area takes every report.
void LiftTextLimit(HWND memo);

// Appends the report's lines (joined by '\n') at the end, on a line of
// their own after what is there.
void AppendReport(HWND memo, const std::string& report);

}  // namespace kelmora::win32
