#include "win32/report_view.h"

#include <windowsx.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "win32/clipboard_text.h"
#include "win32/gdi_object.h"
#include "win32/report_menu.h"
#include "win32/report_rows.h"
#include "win32/themed_edge.h"
#include "win32/window_proc.h"

namespace kelmora::win32 {
namespace {

// Pixels between the client edge and the text, left and right, and above
// the first row, as the system's edit leaves them.
constexpr int Margin = 1;
constexpr int TopMargin = 1;

int Width(HDC dc, std::wstring_view piece)
{
    SIZE size{};
    GetTextExtentPoint32W(dc, piece.data(), static_cast<int>(piece.size()), &size);
    return size.cx;
}

class ReportView {
public:
    explicit ReportView(HWND window)
        : window_(window)
    {
    }

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    std::size_t SelStart() const { return std::min(anchor_, caret_); }
    std::size_t SelEnd() const { return std::max(anchor_, caret_); }

    int TextWidth() const
    {
        RECT client{};
        GetClientRect(window_, &client);
        return std::max(1, static_cast<int>(client.right) - 2 * Margin);
    }
    std::size_t VisibleRows() const
    {
        RECT client{};
        GetClientRect(window_, &client);
        return static_cast<std::size_t>(
            std::max(1, (static_cast<int>(client.bottom) - TopMargin) / rowHeight_));
    }

    // Whether "\r\n" stands at `at`.
    bool LineEndAt(std::size_t at) const
    {
        return at + 1 < text_.size() && text_[at] == L'\r' && text_[at + 1] == L'\n';
    }
    std::size_t LineStart(std::size_t at) const
    {
        if (at < 2)
            return 0;
        const std::size_t end = text_.rfind(L"\r\n", at - 2);
        return end == std::wstring::npos ? 0 : end + 2;
    }
    std::size_t LineEnd(std::size_t at) const
    {
        const std::size_t end = text_.find(L"\r\n", at);
        return end == std::wstring::npos ? text_.size() : end;
    }

    // The row that holds `at`; at a wrap, the row that begins there.
    std::size_t RowOf(std::size_t at) const
    {
        return static_cast<std::size_t>(
                   std::upper_bound(rows_.begin(), rows_.end(), at) - rows_.begin())
            - 1;
    }
    // Whether the row ends at a wrap rather than at its line's end.
    bool Wrapped(std::size_t row) const
    {
        return row + 1 < rows_.size() && (rows_[row + 1] < 2 || !LineEndAt(rows_[row + 1] - 2));
    }
    // Where the row's shown text ends: before its line end, if any.
    std::size_t RowEnd(std::size_t row) const
    {
        if (row + 1 >= rows_.size())
            return text_.size();
        return Wrapped(row) ? rows_[row + 1] : rows_[row + 1] - 2;
    }
    std::size_t CaretRow() const
    {
        const std::size_t row = RowOf(caret_);
        return afterWrap_ && row > 0 && rows_[row] == caret_ && Wrapped(row - 1) ? row - 1 : row;
    }

    void Rewrap()
    {
        rows_.clear();
        Wrap(0);
    }
    // The rows from `lineStart` on, found again.
    void Wrap(std::size_t lineStart)
    {
        const FontDc dc(window_, font_);
        const FitText fit = [&dc](std::wstring_view piece, int width) {
            int fits = 0;
            SIZE size{};
            GetTextExtentExPointW(dc.get(), piece.data(), static_cast<int>(piece.size()), width,
                &fits, nullptr, &size);
            return static_cast<std::size_t>(std::max(fits, 0));
        };
        WrapRows(text_, lineStart, TextWidth(), fit, rows_);
    }

    void Replace(std::size_t from, std::size_t to, std::wstring_view with)
    {
        const std::size_t lineStart = LineStart(from);
        text_.replace(from, to - from, with);
        rows_.erase(std::lower_bound(rows_.begin(), rows_.end(), lineStart), rows_.end());
        Wrap(lineStart);
        anchor_ = caret_ = from + with.size();
        afterWrap_ = false;
        // Scrolled to the caret, as an edit that scrolls itself on a change.
        ScrollToCaret();
        Changed();
    }

    void ClampTop()
    {
        const std::size_t rows = rows_.size();
        const std::size_t visible = VisibleRows();
        top_ = std::min(top_, rows > visible ? rows - visible : 0);
    }
    void ScrollToCaret()
    {
        const std::size_t row = CaretRow();
        const std::size_t visible = VisibleRows();
        if (row < top_)
            top_ = row;
        else if (row >= top_ + visible)
            top_ = row - visible + 1;
        ClampTop();
    }

    // Shows the text, the selection and the caret as they now are.
    void Changed()
    {
        InvalidateRect(window_, nullptr, FALSE);
        PlaceCaret();
    }
    void PlaceCaret()
    {
        if (!focused_)
            return;
        const std::size_t row = CaretRow();
        if (row < top_ || row >= top_ + VisibleRows() + 1) {
            SetCaretPos(-rowHeight_, -rowHeight_);
            return;
        }
        const POINT at = PositionOf(caret_, row);
        SetCaretPos(at.x, at.y);
    }

    // Where a row's top is in the client area; above it for a row above
    // the view.
    int RowTop(std::size_t row) const
    {
        const long long rows = static_cast<long long>(row) - static_cast<long long>(top_);
        return TopMargin + static_cast<int>(std::clamp(rows, -30000LL, 30000LL)) * rowHeight_;
    }
    // The top left of the character at `at` on `row`.
    POINT PositionOf(std::size_t at, std::size_t row) const
    {
        const FontDc dc(window_, font_);
        const int x = Margin
            + Width(dc.get(), std::wstring_view(text_).substr(rows_[row], at - rows_[row]));
        return {x, RowTop(row)};
    }

    void Select(std::size_t anchor, std::size_t caret, bool afterWrap = false)
    {
        anchor_ = std::min(anchor, text_.size());
        caret_ = std::min(caret, text_.size());
        afterWrap_ = afterWrap;
    }
    // The caret moved by the user: the selection follows with Shift held.
    void MoveCaret(std::size_t to, bool extend, bool afterWrap = false)
    {
        Select(extend ? anchor_ : to, to, afterWrap);
        ScrollToCaret();
        Changed();
    }

    // The character nearest to `x` on the row; `afterWrap` tells whether it
    // is the wrapped row's end.
    std::size_t AtX(std::size_t row, int x, bool& afterWrap) const
    {
        const std::size_t start = rows_[row];
        const std::size_t end = RowEnd(row);
        const std::wstring_view piece = std::wstring_view(text_).substr(start, end - start);
        std::vector<int> extents(piece.size() + 1, 0);
        const FontDc dc(window_, font_);
        int fits = 0;
        SIZE size{};
        GetTextExtentExPointW(dc.get(), piece.data(), static_cast<int>(piece.size()), INT_MAX,
            &fits, extents.data(), &size);
        afterWrap = false;
        int left = 0;
        for (std::size_t k = 0; k < piece.size(); ++k) {
            if (x - Margin < (left + extents[k]) / 2)
                return start + k;
            left = extents[k];
        }
        afterWrap = Wrapped(row);
        return end;
    }
    std::size_t AtPoint(int x, int y, bool& afterWrap) const
    {
        const int down = y - TopMargin;
        const long long row = static_cast<long long>(top_)
            + (down >= 0 ? down / rowHeight_ : (down - rowHeight_ + 1) / rowHeight_);
        const long long last = static_cast<long long>(rows_.size()) - 1;
        return AtX(static_cast<std::size_t>(std::clamp(row, 0LL, last)), x, afterWrap);
    }

    std::size_t CharLeft(std::size_t at) const
    {
        if (at == 0)
            return 0;
        return at >= 2 && LineEndAt(at - 2) ? at - 2 : at - 1;
    }
    std::size_t CharRight(std::size_t at) const
    {
        if (at >= text_.size())
            return text_.size();
        return LineEndAt(at) ? at + 2 : at + 1;
    }
    // The start of the next word, blanks skipped; from a line's end, the
    // next line's start.
    std::size_t WordRight(std::size_t at) const
    {
        const std::size_t end = LineEnd(at);
        if (at == end)
            return CharRight(at);
        while (at < end && !IsBlank(text_[at]))
            ++at;
        while (at < end && IsBlank(text_[at]))
            ++at;
        return at;
    }
    // The start of the word before, blanks skipped; from a line's start,
    // the previous line's end.
    std::size_t WordLeft(std::size_t at) const
    {
        const std::size_t start = LineStart(at);
        if (at == start)
            return CharLeft(at);
        while (at > start && IsBlank(text_[at - 1]))
            --at;
        while (at > start && !IsBlank(text_[at - 1]))
            --at;
        return at;
    }

    void SelectWordAt(std::size_t at)
    {
        const std::size_t start = LineStart(at);
        const std::size_t end = LineEnd(at);
        std::size_t from = at;
        if (from < end && IsBlank(text_[from]))
            while (from > start && IsBlank(text_[from - 1]))
                --from;
        while (from > start && !IsBlank(text_[from - 1]))
            --from;
        std::size_t to = at;
        while (to < end && !IsBlank(text_[to]))
            ++to;
        while (to < end && IsBlank(text_[to]))
            ++to;
        Select(from, to);
        ScrollToCaret();
        Changed();
    }

    void SelectAll()
    {
        Select(0, text_.size());
        ScrollToCaret();
        Changed();
    }
    void Copy() const
    {
        if (SelEnd() > SelStart())
            PutTextOnClipboard(
                window_, std::wstring_view(text_).substr(SelStart(), SelEnd() - SelStart()));
    }

    void OnKey(WPARAM key);
    void MoveRows(long long by, bool extend, bool scroll);
    void ShowMenu(int x, int y);
    void Scroll(long long rows);
    // Draws the rows in view that meet `area` (client coordinates).
    void Draw(HDC dc, const RECT& area) const;
    void SetFont(HFONT font, bool redraw);

    HWND window_;
    HFONT font_ = nullptr;
    int rowHeight_ = 16;
    std::wstring text_;
    std::vector<std::size_t> rows_{0};  // where each row starts; the first at 0
    std::size_t anchor_ = 0;  // the selection runs from the anchor to the caret
    std::size_t caret_ = 0;
    bool afterWrap_
        = false;  // the caret stands at a wrapped row's end, not at the next row's start
    std::size_t top_ = 0;  // the first row in view
    bool focused_ = false;
    bool dragging_ = false;
    int wheel_ = 0;  // the wheel's turn not yet scrolled, in WHEEL_DELTA parts
};

void ReportView::MoveRows(long long by, bool extend, bool scroll)
{
    const std::size_t row = CaretRow();
    int x = Margin;
    {
        const FontDc dc(window_, font_);
        x += Width(dc.get(), std::wstring_view(text_).substr(rows_[row], caret_ - rows_[row]));
    }
    const long long last = static_cast<long long>(rows_.size()) - 1;
    const auto target
        = static_cast<std::size_t>(std::clamp(static_cast<long long>(row) + by, 0LL, last));
    if (scroll) {
        const long long top = std::max(0LL, static_cast<long long>(top_) + by);
        top_ = static_cast<std::size_t>(top);
        ClampTop();
    }
    bool wrapEnd = false;
    const std::size_t to = AtX(target, x, wrapEnd);
    MoveCaret(to, extend, wrapEnd);
}

void ReportView::OnKey(WPARAM key)
{
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const auto page = static_cast<long long>(VisibleRows());
    switch (key) {
    case VK_LEFT:
        MoveCaret(ctrl ? WordLeft(caret_) : CharLeft(caret_), shift);
        break;
    case VK_RIGHT:
        MoveCaret(ctrl ? WordRight(caret_) : CharRight(caret_), shift);
        break;
    case VK_UP:
        MoveRows(-1, shift, false);
        break;
    case VK_DOWN:
        MoveRows(1, shift, false);
        break;
    case VK_PRIOR:
        MoveRows(-page, shift, true);
        break;
    case VK_NEXT:
        MoveRows(page, shift, true);
        break;
    case VK_HOME:
        MoveCaret(ctrl ? 0 : rows_[CaretRow()], shift);
        break;
    case VK_END:
        if (ctrl) {
            MoveCaret(text_.size(), shift);
        } else {
            const std::size_t row = CaretRow();
            MoveCaret(RowEnd(row), shift, Wrapped(row));
        }
        break;
    case 'A':
        if (ctrl)
            SelectAll();
        break;
    case 'C':
    case VK_INSERT:
        if (ctrl)
            Copy();
        break;
    default:
        break;
    }
}

void ReportView::Scroll(long long rows)
{
    top_ = static_cast<std::size_t>(std::max(0LL, static_cast<long long>(top_) + rows));
    ClampTop();
    Changed();
}

void ReportView::ShowMenu(int x, int y)
{
    if (!focused_)
        SetFocus(window_);
    POINT at{x, y};
    if (x == -1 && y == -1) {
        // From the keyboard: the middle of the area, as the system's edit.
        RECT client{};
        GetClientRect(window_, &client);
        at = {client.right / 2, client.bottom / 2};
        ClientToScreen(window_, &at);
    }
    switch (TrackReadOnlyEditMenu(window_, at, SelEnd() > SelStart(), !text_.empty())) {
    case WM_COPY:
        Copy();
        break;
    case EM_SETSEL:
        SelectAll();
        break;
    default:
        break;
    }
}

void ReportView::Draw(HDC dc, const RECT& area) const
{
    FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
    const SelectedObject font(
        dc, font_ ? static_cast<HGDIOBJ>(font_) : GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, OPAQUE);
    // The selection shows while the area has the focus.
    const std::size_t selStart = focused_ ? SelStart() : 0;
    const std::size_t selEnd = focused_ ? SelEnd() : 0;
    const std::wstring_view text(text_);
    std::size_t row
        = top_ + static_cast<std::size_t>(std::max(0L, area.top - TopMargin) / rowHeight_);
    for (; row < rows_.size(); ++row) {
        const int y = RowTop(row);
        if (y >= area.bottom)
            break;
        const std::size_t start = rows_[row];
        const std::size_t end = RowEnd(row);
        const std::size_t marks[]
            = {start, std::clamp(selStart, start, end), std::clamp(selEnd, start, end), end};
        int x = Margin;
        for (int part = 0; part < 3; ++part) {
            const std::wstring_view piece = text.substr(marks[part], marks[part + 1] - marks[part]);
            if (piece.empty())
                continue;
            const bool selected = part == 1;
            SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
            SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
            TextOutW(dc, x, y, piece.data(), static_cast<int>(piece.size()));
            x += Width(dc, piece);
        }
    }
}

void ReportView::SetFont(HFONT font, bool redraw)
{
    font_ = font;
    {
        const FontDc dc(window_, font_);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc.get(), &metrics);
        rowHeight_ = std::max(1, static_cast<int>(metrics.tmHeight));
    }
    Rewrap();
    ClampTop();
    if (focused_) {
        DestroyCaret();
        CreateCaret(window_, nullptr, 1, rowHeight_);
        ShowCaret(window_);
    }
    PlaceCaret();
    if (redraw)
        InvalidateRect(window_, nullptr, FALSE);
}

LRESULT ReportView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        const PaintDc paint(window_);
        Draw(paint.get(), paint.Area());
        return 0;
    }
    case WM_PRINTCLIENT: {
        RECT client{};
        GetClientRect(window_, &client);
        Draw(reinterpret_cast<HDC>(wParam), client);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;  // the paint fills its own background
    case WM_NCPAINT:
        // Framed as the cells beside it are.
        if (PaintThemedEdge(window_))
            return 0;
        break;
    case WM_SIZE:
        Rewrap();
        ClampTop();
        Changed();
        return 0;
    case WM_SETFONT:
        SetFont(reinterpret_cast<HFONT>(wParam), LOWORD(lParam) != 0);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;

    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(text_.size());
    case WM_GETTEXT: {
        if (wParam == 0 || !lParam)
            return 0;
        const std::size_t count = std::min(text_.size(), static_cast<std::size_t>(wParam) - 1);
        auto* buffer = reinterpret_cast<wchar_t*>(lParam);
        std::copy_n(text_.data(), count, buffer);
        buffer[count] = L'\0';
        return static_cast<LRESULT>(count);
    }
    case WM_SETTEXT: {
        const auto* text = reinterpret_cast<const wchar_t*>(lParam);
        Replace(0, text_.size(), text ? std::wstring_view(text) : std::wstring_view());
        Select(0, 0);
        top_ = 0;
        Changed();
        return TRUE;
    }
    case EM_REPLACESEL: {
        const auto* text = reinterpret_cast<const wchar_t*>(lParam);
        Replace(SelStart(), SelEnd(), text ? std::wstring_view(text) : std::wstring_view());
        return 0;
    }
    case EM_SETSEL: {
        const auto from = static_cast<int>(wParam);
        const auto to = static_cast<int>(lParam);
        if (from < 0)
            Select(caret_, caret_);  // no selection, the caret where it is
        else
            Select(static_cast<std::size_t>(from),
                to < 0 ? text_.size() : static_cast<std::size_t>(to));
        // Without the focus the selection is not drawn: nothing to show.
        if (focused_)
            Changed();
        return TRUE;
    }
    case EM_GETSEL: {
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(SelStart());
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(SelEnd());
        if (SelEnd() > 0xFFFF)
            return -1;
        return static_cast<LRESULT>(MAKELONG(SelStart(), SelEnd()));
    }
    case EM_GETLINECOUNT:
        return static_cast<LRESULT>(rows_.size());
    case EM_GETFIRSTVISIBLELINE:
        return static_cast<LRESULT>(top_);
    case EM_LINEINDEX: {
        const auto row = static_cast<int>(wParam);
        if (row < 0)
            return static_cast<LRESULT>(rows_[CaretRow()]);
        return static_cast<std::size_t>(row) < rows_.size()
            ? static_cast<LRESULT>(rows_[static_cast<std::size_t>(row)])
            : -1;
    }
    case EM_POSFROMCHAR: {
        // As the edit: past the last character there is no position.
        if (wParam >= text_.size())
            return -1;
        const std::size_t at = static_cast<std::size_t>(wParam);
        const POINT point = PositionOf(at, RowOf(at));
        return static_cast<LRESULT>(
            static_cast<DWORD>(MAKELONG(static_cast<WORD>(static_cast<short>(point.x)),
                static_cast<WORD>(static_cast<short>(point.y)))));
    }
    case EM_LINEFROMCHAR: {
        const auto at = static_cast<int>(wParam);
        return static_cast<LRESULT>(
            at < 0 ? CaretRow() : RowOf(std::min(static_cast<std::size_t>(at), text_.size())));
    }
    case EM_SETLIMITTEXT:
        return 0;  // no limit to lift
    case WM_COPY:
        Copy();
        return 0;
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    case WM_CHAR:
        return 0;  // read-only

    case WM_KEYDOWN:
        OnKey(wParam);
        return 0;
    case WM_KEYUP:
        if (wParam == VK_APPS) {
            ShowMenu(-1, -1);
            return 0;
        }
        break;
    case WM_SYSKEYDOWN:
        if (wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0) {
            ShowMenu(-1, -1);
            return 0;
        }
        break;
    case WM_SYSKEYUP:
        // F10 let go would start the window's menu bar.
        if (wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0)
            return 0;
        break;
    case WM_CONTEXTMENU:
        ShowMenu(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;

    case WM_LBUTTONDOWN: {
        SetFocus(window_);
        bool wrapEnd = false;
        const std::size_t at = AtPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), wrapEnd);
        MoveCaret(at, (wParam & MK_SHIFT) != 0, wrapEnd);
        dragging_ = true;
        SetCapture(window_);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (dragging_) {
            bool wrapEnd = false;
            const std::size_t at = AtPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), wrapEnd);
            MoveCaret(at, true, wrapEnd);
        }
        return 0;
    case WM_LBUTTONUP:
        if (dragging_) {
            dragging_ = false;
            ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED:
        dragging_ = false;
        return 0;
    case WM_LBUTTONDBLCLK: {
        bool wrapEnd = false;
        SelectWordAt(AtPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), wrapEnd));
        return 0;
    }
    case WM_MOUSEWHEEL: {
        UINT lines = 3;
        SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
        const long long step
            = lines == WHEEL_PAGESCROLL ? static_cast<long long>(VisibleRows()) : lines;
        wheel_ += GET_WHEEL_DELTA_WPARAM(wParam);
        const int notches = wheel_ / WHEEL_DELTA;
        wheel_ %= WHEEL_DELTA;
        Scroll(-notches * step);
        return 0;
    }

    case WM_SETFOCUS:
        focused_ = true;
        CreateCaret(window_, nullptr, 1, rowHeight_);
        PlaceCaret();
        ShowCaret(window_);
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_KILLFOCUS:
        focused_ = false;
        dragging_ = false;
        DestroyCaret();
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace

const wchar_t* ReportViewClass()
{
    static constexpr wchar_t name[] = L"KelmoraReportView";
    static const ATOM registered = [] {
        WNDCLASSEXW c = ObjectWindowClass<ReportView, OwnedByWindow<ReportView>>(
            name, GetModuleHandleW(nullptr));
        c.style = CS_DBLCLKS;
        c.hCursor = LoadCursorW(nullptr, IDC_IBEAM);
        return RegisterClassExW(&c);
    }();
    static_cast<void>(registered);
    return name;
}

}  // namespace kelmora::win32
