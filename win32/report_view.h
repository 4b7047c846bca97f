#pragma once
// The report area's window: a read-only text that wraps at blanks to its
// width, paints only the rows in view and takes a report at its end at the
// cost of that report alone, however many came before.
//
// It answers what the program and the tools send to a read-only multi-line
// edit: WM_GETTEXT, WM_GETTEXTLENGTH, WM_SETTEXT, EM_SETSEL, EM_GETSEL,
// EM_REPLACESEL, EM_GETLINECOUNT, EM_GETFIRSTVISIBLELINE, EM_LINEINDEX, EM_LINEFROMCHAR,
// EM_POSFROMCHAR, WM_COPY, WM_SETFONT, WM_GETFONT and WM_PRINTCLIENT; offsets count "\r\n" as two
// characters, as there. The user selects with the mouse and the keys, copies, and has the system's
// edit menu; typing, pasting, cutting and deleting do nothing.

#include <windows.h>

namespace kelmora::win32 {

// The window class's name, registered in this program on first use.
const wchar_t* ReportViewClass();

}  // namespace kelmora::win32
