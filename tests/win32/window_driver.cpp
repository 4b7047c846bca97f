// The window scenarios' driver for the Win32 window: keys through the
// window's own routing, characters to the focused control, the arrows and
// the wheel as their messages arrive (form_driver.h).

#include "tests/support/window_driver.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <oleacc.h>

#include "tests/support/key_chord.h"
#include "tests/win32/form_driver.h"
#include "win32/form_font.h"
#include "win32/gdi_object.h"

namespace kelmora::testing {
namespace {

WPARAM VirtualKey(Key key)
{
    switch (key) {
    case Key::Tab:
        return VK_TAB;
    case Key::Enter:
        return VK_RETURN;
    case Key::Escape:
        return VK_ESCAPE;
    case Key::Up:
        return VK_UP;
    case Key::Down:
        return VK_DOWN;
    case Key::PageUp:
        return VK_PRIOR;
    case Key::PageDown:
        return VK_NEXT;
    case Key::Backspace:
        return VK_BACK;
    case Key::Left:
        return VK_LEFT;
    case Key::Right:
        return VK_RIGHT;
    case Key::Home:
        return VK_HOME;
    case Key::Delete:
        return VK_DELETE;
    }
    // Reached only by a value outside the cases above; 0 is no virtual key code.
    return 0;
}

// Looks the name up in the table first, then takes a single capital letter. Digits, lower-case
// letters and other names fail the test and give 0, so a misspelt chord in PressChord is reported
// rather than passed over.
WPARAM VirtualKey(std::string_view name)
{
    static constexpr std::pair<std::string_view, WPARAM> named[] = {{"Tab", VK_TAB},
        {"Home", VK_HOME}, {"End", VK_END}, {"Left", VK_LEFT}, {"Right", VK_RIGHT}, {"Up", VK_UP},
        {"Down", VK_DOWN}, {"PageUp", VK_PRIOR}, {"PageDown", VK_NEXT}, {"Enter", VK_RETURN},
        {"Backspace", VK_BACK}, {"Delete", VK_DELETE}, {"Insert", VK_INSERT}};
    for (const auto& [key, code] : named)
        if (key == name)
            return code;
    // The virtual key codes of A to Z are their ASCII codes, so the character itself serves: "V"
    // gives 0x56.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<WPARAM>(name[0]);
    ADD_FAILURE() << "no key named " << name;
    return 0;
}

// The report area's offsets count "\r\n" as two, as an edit's do; the
// driver's count a line end once.
int EditOffset(const std::wstring& shown, int offset)
{
    int edit = 0;
    // Steps over each character but counts only those that are not '\r'. In "a\r\nb" offset 2
    // gives 3, the index of 'b'. An offset past the end stops at the text's length, and a negative
    // one gives 0.
    for (int k = 0; k < offset && edit < static_cast<int>(shown.size()); ++edit)
        if (shown[static_cast<std::size_t>(edit)] != L'\r')
            ++k;
    return edit;
}

// The way back from EditOffset: takes off one for each '\r' before the place, so in "a\r\nb" 3
// becomes 2. The clamp keeps only the iterator within the text; the subtraction starts from the
// offset as given.
int TextOffset(const std::wstring& shown, int edit)
{
    const auto end = shown.begin() + std::clamp(edit, 0, static_cast<int>(shown.size()));
    return edit - static_cast<int>(std::count(shown.begin(), end, L'\r'));
}

// The UTF-8 text in UTF-16, NULs kept.
std::wstring Wide(std::string_view text)
{
    std::wstring wide;
    std::size_t from = 0;
    for (;;) {
        const std::size_t nul = text.find('\0', from);
        // Converted piece by piece between the NULs, each put back by hand below. For the last
        // piece nul is npos, and substr cuts the huge count down to what is left.
        wide += Widen(text.substr(from, nul - from));
        if (nul == std::string_view::npos)
            return wide;
        wide += L'\0';
        from = nul + 1;
    }
}

// What of an edit's text is out of view, "" when all of it shows: the first
// character at the text's left edge, the last ending inside the edit.
std::string CutEditText(HWND edit)
{
    const std::wstring text = CellText(edit);
    if (text.empty())
        return "";
    RECT area{};
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    RECT client{};
    GetClientRect(edit, &client);
    auto* font = reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0));
    // The empty text has returned above, so this cannot wrap below zero.
    const std::size_t lastPlace = text.size() - 1;
    // EM_POSFROMCHAR tells where a character starts, not where it ends, so the last one's width is
    // measured in the edit's own font and added.
    const int last = kelmora::win32::TextExtent(font, text.substr(lastPlace, 1)).cx;
    auto x = [&](std::size_t k) {
        // The place is a signed 16-bit number: a character scrolled off to the left has a negative
        // x. Without the cast, -3 would read as 65533 and pass as being in view.
        return static_cast<short>(LOWORD(SendMessageW(edit, EM_POSFROMCHAR, k, 0)));
    };
    // A single-line edit answers this message with the index of its first visible character, a
    // multiline one with its first visible line; either way anything but 0 means the start is out
    // of view.
    if (SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0) != 0)
        return "the first character scrolled away";
    if (x(0) < area.left || x(0) < client.left)
        return "the first character starts at " + std::to_string(x(0)) + ", left of the text";
    if (x(lastPlace) + last > client.right)
        return "the last character ends at " + std::to_string(x(lastPlace) + last) + " of "
            + std::to_string(client.right);
    return "";
}

// Drives one real form, kept in shown_ for the driver's whole life. Controls are looked up by name
// on each call, so no window handle is held between calls. Input that goes by the keyboard first
// gives the control the focus through Focused; the calls that send messages themselves then run
// Pump, so that a query made next sees the result.
class Win32Window final : public WindowDriver {
public:
    // Screen readers' objects need COM on the thread.
    Win32Window() { com_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)); }
    ~Win32Window() override
    {
        // S_FALSE, which means COM was already up on this thread, counts as success and must be
        // balanced too; a failed call must not be.
        if (com_)
            CoUninitialize();
    }
    // A copy would call CoUninitialize a second time for one initialisation.
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    void SetText(std::string_view control, std::string_view text) override
    {
        TypeInto(shown_.form, control, text);
    }

    void PressKey(std::string_view control, Key key) override
    {
        Focused(control);
        // Qualified because the member of the same name hides the free function; Click, Text and
        // CellNames need the same.
        kelmora::testing::PressKey(shown_.form, VirtualKey(key));
    }

    // For Key and Button only the sign of the amount counts, and one press or one click is sent;
    // Wheel sends the whole amount in a single message.
    void Step(std::string_view counter, StepBy how, int by) override
    {
        HWND edit = Focused(counter);
        TForm1& form = shown_.form;
        switch (how) {
        case StepBy::Key:
            kelmora::testing::PressKey(form, by > 0 ? VK_UP : VK_DOWN);
            break;
        case StepBy::Button: {
            HWND arrows = UpDown(form, counter);
            RECT area{};
            GetClientRect(arrows, &area);
            // The up arrow is the upper half of the control and the down arrow the lower, so the
            // click lands in the middle of one: with a height of 20, at y 5 for up and 15 for
            // down.
            const LPARAM at
                = MAKELPARAM(area.right / 2, by > 0 ? area.bottom / 4 : area.bottom * 3 / 4);
            SendMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, at);
            // The release must follow, as an up-down control goes on stepping while its button is
            // held.
            SendMessageW(arrows, WM_LBUTTONUP, 0, at);
            Pump(form);
            break;
        }
        case StepBy::Wheel: {
            // The wheel turns over the focused counter.
            const POINT middle = Middle(edit);
            // The turn travels in the high word as a signed number, so -2 steps send -240; the
            // position is in screen coordinates.
            SendMessageW(edit, WM_MOUSEWHEEL, MAKEWPARAM(0, by * WHEEL_DELTA),
                MAKELPARAM(middle.x, middle.y));
            Pump(form);
            break;
        }
        }
    }

    void Click(std::string_view control) override { kelmora::testing::Click(shown_.form, control); }

    std::string Text(std::string_view control) const override
    {
        if (control == "Memo1")
            return Report(shown_.form);
        HWND window = Find(shown_.form, control);
        // A cell of the grid is told by the type of its object, not by its name, and is read
        // through CellText; for other controls the cast gives null and the window's plain text is
        // taken.
        if (dynamic_cast<const TMaskEdit*>(Component(shown_.form, control)))
            return Narrow(CellText(window));
        return Utf8Text(window);
    }

    Box Bounds(std::string_view control) const override
    {
        const RECT r = ControlBounds(shown_.form, control);
        return {r.left, r.top, r.right - r.left, r.bottom - r.top};
    }

    int TextWidth(std::string_view control) const override
    {
        HWND window = Find(shown_.form, control);
        auto* font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
        // The width the whole text needs in the control's font, whether or not the control is that
        // wide.
        return kelmora::win32::TextExtent(font, kelmora::testing::Text(window)).cx;
    }

    bool Visible(std::string_view control) const override
    {
        // A counter shows while its edit or its arrows do.
        const std::vector<HWND> windows = Windows(control);
        // An unknown name gives an empty list, for which any_of is false.
        return std::any_of(windows.begin(), windows.end(),
            [](HWND window) { return IsWindowVisible(window) != FALSE; });
    }

    bool ReadOnly(std::string_view control) const override
    {
        // The low style bits have their own meaning in each window class, so the answer holds only
        // for an edit.
        return (GetWindowLongPtrW(Find(shown_.form, control), GWL_STYLE) & ES_READONLY) != 0;
    }

    std::string Focus() const override { return FocusName(shown_.form); }
    bool IsOpen() const override { return IsWindow(shown_.form.Handle()) != FALSE; }
    std::string Title() const override { return Utf8Text(shown_.form.Handle()); }

    // The whole window with its caption and borders, in screen coordinates; View gives the client
    // area.
    Box Frame() const override
    {
        RECT r{};
        GetWindowRect(shown_.form.Handle(), &r);
        return {r.left, r.top, r.right - r.left, r.bottom - r.top};
    }

    int RowCount() const override { return shown_.form.RowCount(); }
    int ColCount() const override { return shown_.form.ColCount(); }
    std::vector<std::string> CellNames() const override
    {
        return kelmora::testing::CellNames(shown_.form);
    }

    std::vector<std::string> Errors() const override { return shown_.errors; }

    void SwitchAway() override
    {
        // A second call makes the new window before reset destroys the old one. SwitchBack leaves
        // it open, so it lasts until then or until the driver ends.
        other_.reset(CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40,
            40, 200, 100, nullptr, nullptr, nullptr, nullptr));
        // Returns from the function on failure, so Activate is not given a null window.
        ASSERT_NE(other_.get(), nullptr);
        Activate(other_.get());
    }

    void SwitchBack() override { Activate(shown_.form.Handle()); }

    report::Policy ReportPolicy() const override { return report::WindowsPolicy; }

    void PressChord(std::string_view control, std::string_view chord) override
    {
        Focused(control);
        const Chord parsed = ParseChord(chord);
        BYTE keys[256]{};
        // Key messages do not change the thread's key table, which is where GetKeyState looks for
        // Ctrl and Shift, so the chord is written there before the key is pressed. The table is
        // read first to keep the other keys as they are; 0x80 is the bit for a key held down.
        GetKeyboardState(keys);
        keys[VK_CONTROL] = parsed.ctrl ? 0x80 : 0;
        keys[VK_SHIFT] = parsed.shift ? 0x80 : 0;
        SetKeyboardState(keys);
        kelmora::testing::PressKey(shown_.form, VirtualKey(parsed.key));
        // Both are let go even if they were down before; left set, they would turn the next plain
        // key into a chord.
        keys[VK_CONTROL] = 0;
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    }

    void Select(std::string_view control, int anchor, int caret) override
    {
        HWND area = Find(shown_.form, control);
        const std::wstring shown = kelmora::testing::Text(area);
        // EditOffset turns a negative offset into 0, so -1 does not have the special meaning here
        // that EM_SETSEL gives it.
        SendMessageW(area, EM_SETSEL, static_cast<WPARAM>(EditOffset(shown, anchor)),
            EditOffset(shown, caret));
        Pump(shown_.form);
    }

    Span Selection(std::string_view control) const override
    {
        HWND area = Find(shown_.form, control);
        DWORD start = 0;
        DWORD end = 0;
        // The ends are taken through the pointers because the message's return value has only 16
        // bits for each. The lower end comes first, so a selection made from 5 back to 2 reads as
        // 2 to 5.
        SendMessageW(
            area, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        const std::wstring shown = kelmora::testing::Text(area);
        return {
            TextOffset(shown, static_cast<int>(start)), TextOffset(shown, static_cast<int>(end))};
    }

    // In view when its row is one of those the area shows whole, as the
    // edit messages place them.
    bool InView(std::string_view control, int offset) const override
    {
        HWND area = Find(shown_.form, control);
        const auto edit = static_cast<WPARAM>(EditOffset(kelmora::testing::Text(area), offset));
        // Rows are lines as the area wraps them, so one long line of the text may cover several.
        const auto row = static_cast<int>(SendMessageW(area, EM_LINEFROMCHAR, edit, 0));
        const auto first = static_cast<int>(SendMessageW(area, EM_GETFIRSTVISIBLELINE, 0, 0));
        // The y of a row is that of its first character, read from the high word as a signed
        // number, since a row above the view has a negative one.
        const auto top = [area](int at) {
            const auto start = SendMessageW(area, EM_LINEINDEX, static_cast<WPARAM>(at), 0);
            const auto place = SendMessageW(area, EM_POSFROMCHAR, static_cast<WPARAM>(start), 0);
            return static_cast<short>(HIWORD(static_cast<DWORD>(place)));
        };
        auto* font = reinterpret_cast<HFONT>(SendMessageW(area, WM_GETFONT, 0, 0));
        const kelmora::win32::FontDc dc(area, font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc.get(), &metrics);
        RECT client{};
        GetClientRect(area, &client);
        // The division drops a row cut by the lower edge. With a client bottom of 100, a first row
        // at 1 and a height of 13, 99 / 13 gives 7 rows; if the first is row 3, rows 3 to 9 are in
        // view.
        const int rows = (client.bottom - top(first)) / metrics.tmHeight;
        return row >= first && row < first + rows;
    }

    std::string Clipboard() const override
    {
        std::wstring text;
        // A clipboard that cannot be opened and one without text both read as the empty string.
        if (!OpenClipboard(shown_.form.Handle()))
            return {};
        // The handle stays the clipboard's: it is not freed here, and the text is copied before
        // CloseClipboard, after which the handle may no longer be used.
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data)))
                text = wide;
            GlobalUnlock(data);
        }
        CloseClipboard();
        return Narrow(text);
    }

    void SetClipboard(std::string_view text) override
    {
        PutOnClipboard(shown_.form.Handle(), Widen(text));
    }

    void Type(std::string_view control, std::string_view text) override
    {
        Focused(control);
        TypeChars(shown_.form, Wide(text));
    }

    void Paste(std::string_view control, std::string_view text) override
    {
        Focused(control);
        // Goes the user's way, by the clipboard and Ctrl+V, and so replaces what the clipboard
        // held. ToolPutsIn leaves the clipboard and the focus alone.
        PutOnClipboard(shown_.form.Handle(), Wide(text));
        kelmora::testing::PressKeyWith(shown_.form, VK_CONTROL, 'V');
    }

    // A Win32 edit takes no dropped text.
    bool Drop(std::string_view, std::string_view, int) override { return false; }

    void ToolSetsText(std::string_view control, std::string_view text) override
    {
        const std::wstring wide = Wide(text);
        // Sets the text without focus or keys, as another program would. WM_SETTEXT takes a
        // NUL-terminated string, so text after a NUL is not passed on.
        SendMessageW(
            Find(shown_.form, control), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
        Pump(shown_.form);
    }

    void ToolPutsIn(std::string_view control, std::string_view text) override
    {
        const std::wstring wide = Wide(text);
        // Replaces the selection, or inserts at the caret when nothing is selected; TRUE lets the
        // edit undo it.
        SendMessageW(Find(shown_.form, control), EM_REPLACESEL, TRUE,
            reinterpret_cast<LPARAM>(wide.c_str()));
        Pump(shown_.form);
    }

    void ClickAt(std::string_view control, int x, int y) override
    {
        RECT r{};
        GetWindowRect(Find(shown_.form, control), &r);
        // The offsets count from the window's outer corner, borders included, and are made screen
        // coordinates: x 5 in a window at 300 gives 305.
        MouseClick(shown_.form, {r.left + x, r.top + y});
    }

    bool Enabled(std::string_view control) const override
    {
        const std::vector<HWND> windows = Windows(control);
        // Every window of the control must be enabled, where Visible asks for just one. The test
        // for an empty list is needed because all_of is true of nothing, which would make an
        // unknown name enabled.
        return !windows.empty() && std::all_of(windows.begin(), windows.end(), [](HWND window) {
            return IsWindowEnabled(window) != FALSE;
        });
    }

    std::string SpokenName(std::string_view control) const override
    {
        IAccessible* object = nullptr;
        if (AccessibleObjectFromWindow(Find(shown_.form, control), static_cast<DWORD>(OBJID_CLIENT),
                __uuidof(IAccessible), reinterpret_cast<void**>(&object))
                != S_OK
            || !object) {
            ADD_FAILURE() << "no accessible object for " << control;
            return "";
        }
        VARIANT self{};
        // Asks for the name of the object itself rather than of one of its children.
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR name = nullptr;
        const HRESULT got = object->get_accName(self, &name);
        // An object without a name answers S_FALSE, which SUCCEEDED would let through, hence the
        // comparison with S_OK. The length comes from the BSTR itself, not from a search for a
        // NUL.
        const std::string spoken
            = got == S_OK && name ? Narrow(std::wstring_view(name, SysStringLen(name))) : "";
        // The name and the object are both the caller's to give back; SysFreeString accepts null.
        SysFreeString(name);
        object->Release();
        return spoken;
    }

    std::string CutText(std::string_view control) const override
    {
        return CutEditText(Find(shown_.form, control));
    }

    int ControlCount() const override
    {
        int count = 0;
        // Counts the form's direct children, hidden ones too. A counter's arrows are a window of
        // their own, so each counter adds two.
        for (HWND child = GetWindow(shown_.form.Handle(), GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT))
            ++count;
        return count;
    }

    void Resize(int width, int height) override
    {
        // The size is that of the outer frame. The flags make Windows ignore the zero position and
        // the null window to insert after.
        SetWindowPos(shown_.form.Handle(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
        Pump(shown_.form);
    }

    Box View() const override
    {
        const ScrollOffset offset = Offset(shown_.form);
        RECT client{};
        GetClientRect(shown_.form.Handle(), &client);
        // A client rectangle starts at 0, 0, so its right and bottom are the width and the height.
        return {offset.x, offset.y, client.right, client.bottom};
    }

    Box ScrolledArea() const override
    {
        auto extent = [&](int bar) {
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_RANGE;
            GetScrollInfo(shown_.form.Handle(), bar, &info);
            // The range includes its last value: 0 to 399 is 400 long.
            return info.nMax + 1;
        };
        return {0, 0, extent(SB_HORZ), extent(SB_VERT)};
    }

    bool ScrollBarShown(bool horizontal) const override
    {
        SCROLLBARINFO info{};
        info.cbSize = sizeof info;
        GetScrollBarInfo(shown_.form.Handle(), horizontal ? OBJID_HSCROLL : OBJID_VSCROLL, &info);
        // Entry 0 is the state of the bar as a whole; the later ones belong to its arrows, its
        // shafts and its thumb.
        return !(info.rgstate[0] & STATE_SYSTEM_INVISIBLE);
    }

private:
    // The windows the control is made of: a counter's edit and arrows, one
    // window for the others; none, with a failure, for an unknown name.
    std::vector<HWND> Windows(std::string_view control) const
    {
        std::vector<HWND> windows;
        if (const ChildWindow* found = Component(shown_.form, control)) {
            for (HWND window : found->Windows())
                if (window)
                    windows.push_back(window);
        } else {
            ADD_FAILURE() << "no control named " << control;
        }
        return windows;
    }

    struct Destroy {
        void operator()(HWND window) const { DestroyWindow(window); }
    };

    void Activate(HWND window)
    {
        SetForegroundWindow(window);
        SetActiveWindow(window);
        Pump(shown_.form);
        // Checks the thread's active window, not the foreground one, because Windows may refuse
        // SetForegroundWindow to a process.
        EXPECT_EQ(GetActiveWindow(), window) << "the window did not become active";
    }

    // The control's window, given the focus unless it has it.
    HWND Focused(std::string_view control)
    {
        HWND window = Find(shown_.form, control);
        if (GetFocus() != window)
            SetFocus(window);
        return window;
    }

    ShownForm shown_;
    // Declared after the form, so the other window is destroyed before it.
    std::unique_ptr<std::remove_pointer_t<HWND>, Destroy> other_;
    bool com_ = false;
};

}  // namespace

std::unique_ptr<WindowDriver> StartWindow() { return std::make_unique<Win32Window>(); }

}  // namespace kelmora::testing
