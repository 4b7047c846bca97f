#pragma once
// What the window's scenarios do to a window and read from it, as a user
// and a user's tools would: each front end's tests implement it once, and
// the scenarios in tests/support/scenarios/ run over it unchanged. Controls
// are named as the form names them (SpinEdit1, Button1, Memo1, Matrix11...).

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "form/report_policy.h"

namespace kelmora::testing {

// A control's place and size on the form's area, or the window's outer
// bounds on the screen, in pixels.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Box&) const = default;
};

inline void PrintTo(const Box& box, std::ostream* os)
{
    *os << "(" << box.left << ", " << box.top << ") " << box.width << "x" << box.height;
}

// A stretch of a control's text from start to end, start first whichever
// way it was selected; offsets count UTF-16 units of Text(), a line end one.
struct Span {
    int start = 0;
    int end = 0;
    bool operator==(const Span&) const = default;
};

inline void PrintTo(const Span& span, std::ostream* os)
{
    *os << "[" << span.start << ", " << span.end << ")";
}

// The keys the scenarios press.
enum class Key {
    Tab,
    Enter,
    Escape,
    Up,
    Down,
    PageUp,
    PageDown,
    Backspace,
    Left,
    Right,
    Home,
    Delete,
};

// How a user steps a counter: an arrow key, a click on an arrow button, or
// one notch of the mouse wheel over it.
enum class StepBy { Key, Button, Wheel };

class WindowDriver {
public:
    WindowDriver() = default;
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;
    virtual ~WindowDriver() = default;

    // Focuses the control, selects all it shows, deletes it and types the
    // UTF-8 text one character a key.
    virtual void SetText(std::string_view control, std::string_view text) = 0;
    // The key pressed and released in the control, focused first if it is not.
    virtual void PressKey(std::string_view control, Key key) = 0;
    // One step of the counter, focused first if it is not; by is 1 or -1.
    virtual void Step(std::string_view counter, StepBy how, int by) = 0;
    virtual void Click(std::string_view control) = 0;

    // What the control shows: a caption, a counter's or a cell's text, the
    // report.
    virtual std::string Text(std::string_view control) const = 0;
    // A counter with its arrows.
    virtual Box Bounds(std::string_view control) const = 0;
    // How wide the control's text is in the control's own font.
    virtual int TextWidth(std::string_view control) const = 0;
    virtual bool Visible(std::string_view control) const = 0;
    // Whether a user's tools read the control as read-only.
    virtual bool ReadOnly(std::string_view control) const = 0;
    // The name of the control with the focus, "" for none of the window's.
    virtual std::string Focus() const = 0;

    virtual bool IsOpen() const = 0;
    virtual std::string Title() const = 0;
    virtual Box Frame() const = 0;
    // The counts the form reads from its counters.
    virtual int RowCount() const = 0;
    virtual int ColCount() const = 0;
    // The input cells' names in creation order.
    virtual std::vector<std::string> CellNames() const = 0;
    // The texts the error box has shown, in order, each as the box shows it.
    virtual std::vector<std::string> Errors() const = 0;

    // More ways in: a key with its modifiers, typing, pasting, dropping and
    // clicking at a point.
    // A key pressed in the control, focused first if it is not, with the
    // modifiers named before it: "Ctrl+Shift+End", "Shift+Insert", "Ctrl+A",
    // "Shift+Tab", "X". Keys: Tab, Home, End, Left, Right, Up, Down, PageUp,
    // PageDown, Enter, Backspace, Delete, Insert and the letters A to Z.
    virtual void PressChord(std::string_view control, std::string_view chord) = 0;
    // The UTF-8 text typed at the caret, one character a key, over what the
    // control has selected and nothing else; the control focused first if
    // it is not.
    virtual void Type(std::string_view control, std::string_view text) = 0;
    // The text put on the clipboard and pasted as Ctrl+V does.
    virtual void Paste(std::string_view control, std::string_view text) = 0;
    // The text dragged in from elsewhere and dropped before the character
    // place `place`; false where the control takes no dropped text.
    virtual bool Drop(std::string_view control, std::string_view text, int place) = 0;
    // A click of the left button at a point of the control, in its pixels
    // from its top left corner.
    virtual void ClickAt(std::string_view control, int x, int y) = 0;

    // What a user's tools do and read.
    // An assistive tool's edit of an editable control: the whole text
    // replaced, or the text put in for the selection (at the caret).
    virtual void ToolSetsText(std::string_view control, std::string_view text) = 0;
    virtual void ToolPutsIn(std::string_view control, std::string_view text) = 0;
    // Whether a user or a user's tools can reach the control: every part of
    // it enabled and read as enabled.
    virtual bool Enabled(std::string_view control) const = 0;
    // What a screen reader says for the control.
    virtual std::string SpokenName(std::string_view control) const = 0;
    // What of the control's text is out of view, "" when it all shows.
    virtual std::string CutText(std::string_view control) const = 0;
    // How many controls the window holds, cells included.
    virtual int ControlCount() const = 0;

    // The window among others and at another size.
    // Another window of the desktop made the active one, as a user
    // switching to it; then the main window again.
    virtual void SwitchAway() = 0;
    virtual void SwitchBack() = 0;
    // The window's outer size set, as a user's drag of its edge does.
    virtual void Resize(int width, int height) = 0;
    // The part of the scrolled area the window shows: where it starts and
    // how large it is; the whole area's size; whether each bar shows.
    virtual Box View() const = 0;
    virtual Box ScrolledArea() const = 0;
    virtual bool ScrollBarShown(bool horizontal) const = 0;

    // The report area and the clipboard.
    // What the front end passes the report model: its line end, its word
    // rule, whether an append moves the caret (form/report_policy.h).
    virtual report::Policy ReportPolicy() const = 0;
    // Selects from anchor to caret, as a user's tools set a selection.
    virtual void Select(std::string_view control, int anchor, int caret) = 0;
    virtual Span Selection(std::string_view control) const = 0;
    // Whether the character at the offset is wholly in view.
    virtual bool InView(std::string_view control, int offset) const = 0;
    // The clipboard's text, UTF-8 with the line ends it holds.
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(std::string_view text) = 0;
};

// The main window, shown and active, as a user finds it: each front end's
// driver defines it.
std::unique_ptr<WindowDriver> StartWindow();

}  // namespace kelmora::testing
