#pragma once
// The report area's context menu: the system's own edit menu, so that it
// speaks the system's language, with only what a read-only text can do
// enabled. As in the system's edit, each item's id is the message that does
// it (WM_COPY, EM_SETSEL for select all, ...).

#include <windows.h>

namespace kelmora::win32 {

// The system's edit menu (a menu bar whose first item is the popup), or
// nullptr when the system has none; the caller destroys it.
HMENU LoadEditMenu();

// Grays every item of the popup but Copy, enabled with a selection, and
// Select all, enabled when there is text.
void EnableReadOnlyItems(HMENU popup, bool hasSelection, bool hasText);

// Shows the menu at `at` (screen coordinates) for `owner` and returns the
// chosen item's id, 0 when none was chosen or there is no menu.
UINT TrackReadOnlyEditMenu(HWND owner, POINT at, bool hasSelection, bool hasText);

}  // namespace kelmora::win32
