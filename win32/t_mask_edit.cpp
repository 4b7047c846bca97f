#include "win32/t_mask_edit.h"

#include <algorithm>

#include "win32/input_filter.h"
#include "win32/wide_text.h"

namespace kelmora::win32 {
namespace {

std::wstring ClipboardText(HWND owner)
{
    std::wstring text;
    if (!OpenClipboard(owner))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            // The clipboard's size, not its first NUL, ends the text.
            const std::size_t units = GlobalSize(data) / sizeof(wchar_t);
            text.assign(chars, units);
            GlobalUnlock(data);
            while (!text.empty() && text.back() == L'\0')
                text.pop_back();
        }
    }
    CloseClipboard();
    return text;
}

bool ShiftDown() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

// The text a WM_SETTEXT or EM_REPLACESEL carries; none for a null pointer.
std::wstring_view MessageText(LPARAM lParam)
{
    const auto* text = reinterpret_cast<const wchar_t*>(lParam);
    return text ? std::wstring_view(text) : std::wstring_view();
}

}  // namespace

void TMaskEdit::Create(
    HWND parent, const kelmora::GridCell& cell, const RECT& bounds, int id, HFONT font)
{
    HWND edit = ChildWindow::Create(parent, cell.name,
        {L"EDIT", L"", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, bounds, id,
            Widen(cell.spokenName)},
        font);
    // Three digits in a 25-pixel cell need the edit's own margins.
    SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
}

void TMaskEdit::Lay(const RECT& bounds, HFONT font)
{
    ChildWindow::Lay(bounds, font);
    // A new font brings the edit's margins back.
    SendMessageW(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
}

std::string TMaskEdit::Text() const { return Showing().places; }

kelmora::CellEdit TMaskEdit::Showing() const
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(
        Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    kelmora::CellEdit cell = kelmora::CellShowing(Narrow(WindowText(Handle())));
    const int low = static_cast<int>(start);
    const int high = static_cast<int>(end);
    const bool sameRange = std::min(shown_.caret, shown_.anchor) == low
        && std::max(shown_.caret, shown_.anchor) == high;
    // A selection the edit made itself (a drag, Tab) ends at the caret.
    cell.caret = sameRange ? shown_.caret : high;
    cell.anchor = sameRange ? shown_.anchor : low;
    return cell;
}

void TMaskEdit::Show(const kelmora::CellEdit& cell)
{
    const std::wstring places = Widen(cell.places);
    if (places != WindowText(Handle()))
        SetWindowTextW(Handle(), places.c_str());
    // The caret goes to the second position, so a selection keeps its way.
    SendMessageW(Handle(), EM_SETSEL, static_cast<WPARAM>(cell.anchor), cell.caret);
    shown_ = cell;
}

void TMaskEdit::PasteClipboard()
{
    Show(kelmora::PutInCell(Showing(), ToCodePoints(ClipboardText(Handle()))));
}

LRESULT TMaskEdit::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CHAR: {
        const auto ch = static_cast<wchar_t>(wParam);
        if (ch == 0x03)  // Ctrl+C copies as the edit does
            break;
        if (ch == 0x01) {  // Ctrl+A
            kelmora::CellEdit cell = Showing();
            cell.anchor = 0;
            cell.caret = kelmora::CellDigits;
            Show(cell);
        } else if (ch == 0x16) {  // Ctrl+V
            PasteClipboard();
        } else if (ch == 0x18) {  // Ctrl+X
            SendMessageW(Handle(), WM_CUT, 0, 0);
        } else if (ch == L'\b') {
            Show(kelmora::EraseInCell(Showing(), kelmora::CellErase::Backward));
        } else if (ch >= 0x20 && ch != 0x7F) {
            Show(kelmora::PutInCell(Showing(), ToCodePoints(std::wstring_view(&ch, 1))));
        }
        // Other control characters (undo, Tab, Enter) change nothing.
        return 0;
    }
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_LEFT:
        case VK_RIGHT:
            Show(kelmora::MoveInCell(Showing(), wParam == VK_LEFT ? -1 : 1, ShiftDown()));
            return 0;
        case VK_HOME:
        case VK_END:
            Show(kelmora::MoveInCell(Showing(),
                wParam == VK_HOME ? -kelmora::CellDigits : kelmora::CellDigits, ShiftDown()));
            return 0;
        case VK_DELETE:
            Show(kelmora::EraseInCell(Showing(), kelmora::CellErase::Forward));
            return 0;
        default:
            break;
        }
        break;
    case WM_PASTE:
        PasteClipboard();
        return 0;
    case WM_SETTEXT: {
        // Whoever sets the text (an assistive tool, another program) gets
        // what the rule keeps of it; the places the cell shows itself pass
        // unchanged.
        const kelmora::CellEdit cell = kelmora::SetCellText(ToCodePoints(MessageText(lParam)));
        const std::wstring places = Widen(cell.places);
        shown_ = cell;
        return ChildWindow::OnMessage(message, wParam, reinterpret_cast<LPARAM>(places.c_str()));
    }
    case EM_REPLACESEL:
        Show(kelmora::PutInCell(Showing(), ToCodePoints(MessageText(lParam))));
        return 0;
    case WM_CUT:
    case WM_CLEAR: {
        const kelmora::CellEdit cell = Showing();
        if (cell.caret == cell.anchor)
            return 0;
        if (message == WM_CUT)
            SendMessageW(Handle(), WM_COPY, 0, 0);
        Show(kelmora::EraseInCell(cell, kelmora::CellErase::Forward));
        return 0;
    }
    case WM_UNDO:
    case EM_UNDO:
        // The edit's undo would bring back text the mask never held.
        return 0;
    case WM_LBUTTONUP: {
        const LRESULT result = ChildWindow::OnMessage(message, wParam, lParam);
        // A click does not put the caret past the typed digits.
        kelmora::CellEdit cell = Showing();
        if (cell.caret == cell.anchor) {
            cell.caret = kelmora::CellClickPlace(cell.places, cell.caret);
            cell.anchor = cell.caret;
            Show(cell);
        }
        return result;
    }
    default:
        break;
    }
    return ChildWindow::OnMessage(message, wParam, lParam);
}

}  // namespace kelmora::win32
