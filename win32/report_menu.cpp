/*
 * Borrows the edit menu from user32, sets its items' states for a read-only text and runs its
 * popup, handing the choice back to the caller as a value.
 */
#include "win32/report_menu.h"

namespace kelmora::win32 {

HMENU LoadEditMenu()
{
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (!user32)
        return nullptr;
    // Wine names the edit control's menu; Windows numbers it 1.
    if (HMENU named = LoadMenuW(user32, L"EDITMENU"))
        return named;
    return LoadMenuW(user32, MAKEINTRESOURCEW(1));
}

void EnableReadOnlyItems(HMENU popup, bool hasSelection, bool hasText)
{
    const int count = GetMenuItemCount(popup);
    for (int k = 0; k < count; ++k) {
        // A separator gives 0 and an item that opens a submenu gives -1; neither matches below, so
        // both are grayed.
        const UINT id = GetMenuItemID(popup, k);
        const bool enabled = (id == WM_COPY && hasSelection) || (id == EM_SETSEL && hasText);
        EnableMenuItem(popup, static_cast<UINT>(k),
            MF_BYPOSITION | static_cast<UINT>(enabled ? MF_ENABLED : MF_GRAYED));
    }
}

UINT TrackReadOnlyEditMenu(HWND owner, POINT at, bool hasSelection, bool hasText)
{
    HMENU menu = LoadEditMenu();
    if (!menu)
        return 0;
    HMENU popup = GetSubMenu(menu, 0);
    UINT chosen = 0;
    if (popup) {
        EnableReadOnlyItems(popup, hasSelection, hasText);
        // TPM_RETURNCMD makes the result the chosen id, and TPM_NONOTIFY keeps the menu's
        // notifications from the owner.
        chosen = static_cast<UINT>(
            TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
                at.x, at.y, 0, owner, nullptr));
    }
    // Destroys the popup too, since it is a submenu of this menu.
    DestroyMenu(menu);
    return chosen;
}

}  // namespace kelmora::win32
