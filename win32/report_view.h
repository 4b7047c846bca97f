#pragma once
// The report area's window: the report model (form/report_model.h) drawn
// with GDI. It paints the rows in view, turns keys, the mouse, the wheel
// and its drag timer into the model's calls, copies, and shows the
// system's edit menu; typing, pasting, cutting and deleting do nothing.
//
// For outside tools and screen readers it answers, from the model, what
// they send a read-only multi-line edit: WM_GETTEXT, WM_GETTEXTLENGTH,
// WM_SETTEXT, EM_SETSEL, EM_GETSEL, EM_GETLINECOUNT, EM_GETFIRSTVISIBLELINE,
// EM_LINEINDEX, EM_LINEFROMCHAR, EM_LINELENGTH, EM_GETLINE, EM_POSFROMCHAR,
// EM_CHARFROMPOS, WM_COPY, WM_SETFONT, WM_GETFONT and WM_PRINTCLIENT;
// offsets count "\r\n" as two characters, as there.

#include <windows.h>

#include <string_view>

namespace kelmora::win32 {

// The timer that scrolls while a drag is held past an edge.
inline constexpr UINT_PTR DragScrollTimer = 1;

// The window class's name, registered in this program on first use.
const wchar_t* ReportViewClass();

// Appends the report's lines (joined by '\n') to the view on a line of
// their own; the caret ends after it, in view.
void AppendReport(HWND view, std::string_view report);

}  // namespace kelmora::win32
