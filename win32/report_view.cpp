/*
 * Draws a read-only text that can be selected and copied, and answers the messages a system edit
 * would. OnMessage turns input into calls on the report model, which holds the text, the
 * selection, the caret and the scroll position; Changed then repaints and moves the caret.
 * Messages without a case of their own go to OnEditMessage, and what that declines goes to
 * DefWindowProcW. Drawing and model share one text measure, so painted text, caret and mouse hits
 * agree. The model counts from the text's corner, so margins come off on the way in and are added
 * on the way out.
 */
#include "win32/report_view.h"

#include <windowsx.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "form/report_edit.h"
#include "form/report_model.h"
#include "win32/clipboard_text.h"
#include "win32/gdi_object.h"
#include "win32/report_menu.h"
#include "win32/themed_edge.h"
#include "win32/wide_text.h"
#include "win32/window_proc.h"

namespace kelmora::win32 {
namespace {

// Pixels between the client edge and the text, left and right, and above
// the first row, as the system's edit leaves them.
constexpr int Margin = 1;
// Nothing is kept free below the rows: a client area 101 pixels high leaves 100 for them.
constexpr int TopMargin = 1;

// wchar_t is UTF-16 here, as the model's text.
std::u16string_view Model(std::wstring_view text)
{
    // The same memory seen as another type, not a copy: the result is valid only while the given
    // text lives.
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}
std::wstring_view Wide(std::u16string_view text)
{
    return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

// The lambda shares ownership of the context, so the font stays selected in it for as long as a
// copy of the lambda exists. A null font is measured in the system font, the same fallback Draw
// uses.
report::Measure MeasureOf(HFONT font)
{
    // One context for the font's life in the view: opening one for every
    // width asked made a press twice as slow.
    const auto dc = std::make_shared<const FontDc>(font);
    // Zeroed, so that if GetTextMetricsW fails the height is 0 and the std::max below makes it a
    // row of 1 pixel.
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc->get(), &metrics);
    return report::RememberingMeasure(
        [dc](std::u16string_view piece) {
            SIZE size{};
            GetTextExtentPoint32W(
                dc->get(), Wide(piece).data(), static_cast<int>(piece.size()), &size);
            return static_cast<double>(size.cx);
        },
        std::max(1, static_cast<int>(metrics.tmHeight)));
}

// The model keeps what the text looks like; this class adds the font, the focus, the drag and the
// wheel's remainder. Nothing here locks, so its methods belong on the window's own thread.
class ReportView {
public:
    explicit ReportView(HWND window)
        : window_(window)
        , model_(report::WindowsPolicy, measure_)
    {
    }

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void Append(std::string_view report)
    {
        // Reports come with '\n' between lines while offsets here count "\r\n", so the ends are
        // converted first. The widened text is a temporary that lives until this statement ends.
        model_.Append(Model(WithCrLf(Widen(report))));
        Changed();
    }

private:
    int RowHeight() const { return static_cast<int>(model_.RowHeight()); }
    report::Point ToModel(LPARAM lParam) const
    {
        // The macros read signed coordinates, which a captured mouse needs: 5 pixels left of the
        // client area is -5 and becomes -6 here, where LOWORD would give 65531.
        return {static_cast<double>(GET_X_LPARAM(lParam) - Margin),
            static_cast<double>(GET_Y_LPARAM(lParam) - TopMargin)};
    }
    void Resized()
    {
        // A window shrunk to nothing has a client width of 0, which the margins would turn into
        // -2; the model is given at least 1 by 1.
        RECT client{};
        GetClientRect(window_, &client);
        model_.SetArea(std::max(1, static_cast<int>(client.right) - 2 * Margin),
            std::max(1, static_cast<int>(client.bottom) - TopMargin));
    }

    // Shows the text, the selection and the caret as they now are.
    void Changed()
    {
        InvalidateRect(window_, nullptr, FALSE);
        PlaceCaret();
    }
    void PlaceCaret() const
    {
        // The caret belongs to the thread, not to this window: moved without the focus, it could
        // be the caret of another control.
        if (!focused_)
            return;
        const std::size_t row = model_.RowOf(model_.Caret());
        // The row just past the full ones still counts as in view: with Top 5 and 10 rows in view,
        // rows 5 to 15 show the caret. For any other row it is parked above and left of the client
        // area, which hides it without unbalancing ShowCaret.
        if (row < model_.Top() || row > model_.Top() + model_.RowsInView()) {
            SetCaretPos(-RowHeight(), -RowHeight());
            return;
        }
        const report::Point at = model_.PlaceOf(model_.Caret());
        SetCaretPos(Margin + static_cast<int>(at.x), TopMargin + static_cast<int>(at.y));
    }
    void Copy() const
    {
        // Without a selection the clipboard keeps what it had.
        if (model_.HasSelection())
            PutTextOnClipboard(window_, Wide(model_.SelectedText()));
    }

    void OnKey(WPARAM key);
    void ShowMenu(int x, int y);
    void Draw(HDC dc, const RECT& area) const;
    void SetFont(HFONT font, bool redraw);
    std::optional<LRESULT> OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_;
    // Comes with WM_SETFONT and is never deleted here; the sender has to keep it alive while the
    // view draws in it.
    HFONT font_ = nullptr;
    // Must stay declared before model_: members are initialised in this order, and the constructor
    // hands this measure to the model.
    report::Measure measure_ = MeasureOf(nullptr);
    report::ReportModel model_;
    bool focused_ = false;
    // Set by a left press and cleared by the release or by losing the capture or the focus. While
    // it is false, mouse moves and timer ticks scroll nothing.
    bool dragging_ = false;
    int wheel_ = 0;  // the wheel's turn not yet scrolled, in WHEEL_DELTA parts
};

void ReportView::OnKey(WPARAM key)
{
    using report::Key;
    static constexpr std::pair<WPARAM, Key> keys[] = {{VK_LEFT, Key::Left}, {VK_RIGHT, Key::Right},
        {VK_UP, Key::Up}, {VK_DOWN, Key::Down}, {VK_PRIOR, Key::PageUp}, {VK_NEXT, Key::PageDown},
        {VK_HOME, Key::Home}, {VK_END, Key::End}};
    // A negative value means the key is down. The low bit is the toggle state, so a test for
    // non-zero would also be true after an odd number of presses.
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const auto* found = std::find_if(
        std::begin(keys), std::end(keys), [key](const auto& k) { return k.first == key; });
    if (found != std::end(keys)) {
        model_.MoveCaret(report::MoveOf(found->second, ctrl), GetKeyState(VK_SHIFT) < 0);
        Changed();
    } else if (key == 'A' && ctrl) {
        model_.SelectAll();
        Changed();
    } else if ((key == 'C' || key == VK_INSERT) && ctrl) {
        Copy();
    }
}

void ReportView::ShowMenu(int x, int y)
{
    // The selection may be painted only with the focus, so the focus comes first and the user sees
    // what Copy will take.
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
    // The choice is carried out on the model directly, not sent as a message. When nothing is
    // chosen the result is 0, which falls to the default.
    switch (TrackReadOnlyEditMenu(window_, at, model_.HasSelection(), model_.Text().Size() > 0)) {
    case WM_COPY:
        Copy();
        break;
    case EM_SETSEL:
        model_.SelectAll();
        Changed();
        break;
    default:
        break;
    }
}

void ReportView::Draw(HDC dc, const RECT& area) const
{
    FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
    // Put back when Draw returns, since for WM_PRINTCLIENT the context belongs to the sender.
    const SelectedObject font(
        dc, font_ ? static_cast<HGDIOBJ>(font_) : GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, OPAQUE);
    const bool shown = focused_ || model_.Rules().selectionWithoutFocus;
    const report::Span selection = shown ? model_.Selection() : report::Span{};
    const report::Span rows = model_.RowsToDraw();
    for (std::size_t row = rows.from; row < rows.to; ++row) {
        const int y = TopMargin + static_cast<int>(row - rows.from) * RowHeight();
        // Rows from here on lie below the part to paint. Rows above that part are still drawn and
        // left to clipping.
        if (y >= area.bottom)
            break;
        const std::size_t start = model_.RowStart(row);
        const std::size_t end = model_.RowEnd(row);
        // Cuts the row into the text before, in and after the selection. A row 10 to 20 with the
        // selection 14 to 30 gives 10, 14, 20, 20: 10 to 14 plain, 14 to 20 highlighted and an
        // empty last part that is skipped. A selection wholly before the row gives 10, 10, 10, 20,
        // all plain.
        const std::size_t marks[] = {start, std::clamp(selection.from, start, end),
            std::clamp(selection.to, start, end), end};
        int x = Margin;
        for (int part = 0; part < 3; ++part) {
            const std::wstring_view piece
                = Wide(model_.Text().Text().substr(marks[part], marks[part + 1] - marks[part]));
            if (piece.empty())
                continue;
            const bool selected = part == 1;
            SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
            SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
            TextOutW(dc, x, y, piece.data(), static_cast<int>(piece.size()));
            // Advanced by the measure the model also has, so that the next part starts where the
            // model places its first character.
            x += static_cast<int>(measure_.width(Model(piece)));
        }
    }
}

void ReportView::SetFont(HFONT font, bool redraw)
{
    font_ = font;
    measure_ = MeasureOf(font_);
    // The model gets the same measure Draw uses; replacing one without the other would part the
    // caret from the painted text.
    model_.SetMeasure(measure_);
    Resized();
    if (focused_) {
        // A caret's height is fixed when it is created, so the new row height needs a new caret.
        // It starts hidden, hence ShowCaret.
        DestroyCaret();
        CreateCaret(window_, nullptr, 1, RowHeight());
        ShowCaret(window_);
    }
    PlaceCaret();
    if (redraw)
        InvalidateRect(window_, nullptr, FALSE);
}

// The edit messages outside tools send, answered as the system's edit does;
// none for the others.
std::optional<LRESULT> ReportView::OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A view on the model's text, not to be read once WM_SETTEXT has replaced that text.
    const std::u16string_view text = model_.Text().Text();
    // Through LPARAM to keep the sign: where WPARAM has 32 bits, a sender's -1 would otherwise
    // become 4294967295.
    const auto signedW = static_cast<long long>(static_cast<LPARAM>(wParam));
    switch (message) {
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(text.size());
    case WM_GETTEXT: {
        if (wParam == 0 || !lParam)
            return 0;
        // wParam counts the terminator too: with room for 5 and a text of 10, 4 characters are
        // copied, buffer[4] ends them and 4 is returned. The check for 0 above keeps the
        // subtraction from wrapping round.
        const std::size_t count = std::min(text.size(), static_cast<std::size_t>(wParam) - 1);
        auto* buffer = reinterpret_cast<wchar_t*>(lParam);
        std::copy_n(Wide(text).data(), count, buffer);
        buffer[count] = L'\0';
        return static_cast<LRESULT>(count);
    }
    case WM_SETTEXT: {
        const auto* given = reinterpret_cast<const wchar_t*>(lParam);
        model_.SetText(given ? Model(given) : std::u16string_view());
        Changed();
        return TRUE;
    }
    case EM_SETSEL:
        report::SelectAsked(model_, static_cast<int>(wParam), static_cast<int>(lParam));
        Changed();
        return TRUE;
    case EM_GETSEL: {
        const report::Span s = model_.Selection();
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(s.from);
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(s.to);
        return report::PackedSelection(s);
    }
    case EM_GETLINECOUNT:
        return static_cast<LRESULT>(model_.RowCount());
    case EM_GETFIRSTVISIBLELINE:
        return static_cast<LRESULT>(model_.Top());
    case EM_LINEINDEX: {
        const std::optional<std::size_t> start = report::RowStartAsked(model_, signedW);
        return start ? static_cast<LRESULT>(*start) : -1;
    }
    case EM_LINEFROMCHAR:
        return static_cast<LRESULT>(report::RowOfAsked(model_, signedW));
    case EM_LINELENGTH:
        return static_cast<LRESULT>(report::RowLengthAsked(model_, signedW));
    case EM_GETLINE: {
        const std::optional<std::u16string_view> row = report::RowTextAsked(model_, signedW);
        if (!row || !lParam)
            return 0;
        auto* buffer = reinterpret_cast<wchar_t*>(lParam);
        // The sender puts the buffer's size in its first WORD, which the copy overwrites, so it is
        // read first. With room for 8, a row of 5 gets a terminator at index 5 and a row of 8 gets
        // none; the returned count tells the length.
        const std::size_t room = *reinterpret_cast<const WORD*>(buffer);
        const std::size_t count = std::min(room, row->size());
        std::copy_n(Wide(*row).data(), count, buffer);
        if (count < room)
            buffer[count] = L'\0';
        return static_cast<LRESULT>(count);
    }
    case EM_POSFROMCHAR: {
        const std::optional<report::Point> place
            = report::CharPlaceAsked(model_, static_cast<std::size_t>(wParam));
        if (!place)
            return -1;
        // The reverse of ToModel: the margins go back on, as the sender expects client
        // coordinates.
        return static_cast<LRESULT>(report::PackedPlace({Margin + place->x, TopMargin + place->y}));
    }
    case EM_CHARFROMPOS: {
        RECT client{};
        GetClientRect(window_, &client);
        const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (!PtInRect(&client, point))
            return -1;
        const std::size_t at = model_.PositionAt(ToModel(lParam));
        return static_cast<LRESULT>(report::PackedPair(at, model_.RowOf(at)));
    }
    case WM_COPY:
        Copy();
        return 0;
    case EM_REPLACESEL:
    case EM_SETLIMITTEXT:
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    case WM_CHAR:
        return 0;  // they edit, and this text is read-only
    default:
        return std::nullopt;
    }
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
        Resized();
        Changed();
        return 0;
    case WM_SETFONT:
        SetFont(reinterpret_cast<HFONT>(wParam), LOWORD(lParam) != 0);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    case WM_GETDLGCODE:
        // Asking for the arrows stops the dialog manager from moving the focus with them. Tab is
        // not asked for, so it still leaves the view.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;

    case WM_KEYDOWN:
        OnKey(wParam);
        return 0;
    case WM_KEYUP:
        // Answered without DefWindowProcW, which would make a WM_CONTEXTMENU of the key and open
        // the menu a second time.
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

    case WM_LBUTTONDOWN:
        SetFocus(window_);
        model_.PressAt(ToModel(lParam), (wParam & MK_SHIFT) != 0);
        Changed();
        dragging_ = true;
        SetCapture(window_);
        return 0;
    case WM_MOUSEMOVE:
        if (dragging_) {
            const report::Point at = ToModel(lParam);
            model_.DragTo(at);
            RECT client{};
            GetClientRect(window_, &client);
            // How many pixels the mouse is beyond the text area, 0 or less while inside. With a
            // client height of 101, y = 99 is the last line inside and gives 0, y = 100 gives 1,
            // and y = -5 gives 5.
            const double past = at.y < 0 ? -at.y : at.y - (client.bottom - TopMargin) + 1;
            // Held still past an edge, the mouse keeps the text scrolling.
            if (past > 0)
                SetTimer(window_, DragScrollTimer,
                    static_cast<UINT>(report::DragScrollInterval(past)), nullptr);
            else
                KillTimer(window_, DragScrollTimer);
            Changed();
        }
        return 0;
    case WM_TIMER:
        if (wParam != DragScrollTimer)
            break;
        // When DragStep returns false the timer stops, but the drag goes on: the next mouse move
        // past an edge starts it again.
        if (!dragging_ || !model_.DragStep())
            KillTimer(window_, DragScrollTimer);
        Changed();
        return 0;
    case WM_LBUTTONUP:
        if (dragging_) {
            dragging_ = false;
            KillTimer(window_, DragScrollTimer);
            ReleaseCapture();
        }
        return 0;
    // Another window can take the capture before the button is let go, and then no WM_LBUTTONUP
    // need arrive here to end the drag.
    case WM_CAPTURECHANGED:
        dragging_ = false;
        KillTimer(window_, DragScrollTimer);
        return 0;
    case WM_LBUTTONDBLCLK:
        model_.SelectWord(model_.PositionAt(ToModel(lParam)));
        Changed();
        return 0;
    case WM_MOUSEWHEEL: {
        UINT lines = 3;
        SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
        const long long step
            = lines == WHEEL_PAGESCROLL ? static_cast<long long>(model_.RowsInView()) : lines;
        // Fine wheels send parts of a notch, which add up here. Two turns of 60 make one notch of
        // 120; a turn of 150 scrolls one and leaves 30. Division truncates toward zero, so turning
        // back leaves a negative rest in the same way.
        wheel_ += GET_WHEEL_DELTA_WPARAM(wParam);
        const int notches = wheel_ / WHEEL_DELTA;
        wheel_ %= WHEEL_DELTA;
        model_.ScrollBy(-notches * step);
        Changed();
        return 0;
    }

    case WM_SETFOCUS:
        // Set before PlaceCaret, which does nothing without it. The caret is shown after it is
        // placed, and the repaint brings out the selection.
        focused_ = true;
        CreateCaret(window_, nullptr, 1, RowHeight());
        PlaceCaret();
        ShowCaret(window_);
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_KILLFOCUS:
        focused_ = false;
        dragging_ = false;
        KillTimer(window_, DragScrollTimer);
        DestroyCaret();
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    default:
        if (const std::optional<LRESULT> answer = OnEditMessage(message, wParam, lParam))
            return *answer;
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
        // Without this style a quick second click would come as another WM_LBUTTONDOWN, and a
        // double click would not select a word.
        c.style = CS_DBLCLKS;
        c.hCursor = LoadCursorW(nullptr, IDC_IBEAM);
        return RegisterClassExW(&c);
    }();
    static_cast<void>(registered);
    return name;
}

void AppendReport(HWND view, std::string_view report)
{
    // Slot 0 of the window holds the object; while it is empty the report is dropped. The slot is
    // cast unchecked, so the handle must be of this class, and the call goes straight to the
    // object, so it must come from the window's thread.
    if (auto* object = reinterpret_cast<ReportView*>(GetWindowLongPtrW(view, 0)))
        object->Append(report);
}

}  // namespace kelmora::win32
