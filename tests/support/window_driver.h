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
    A,  // the letter, pressed with Ctrl to select all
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

    // Grid and cells.
    // A modifier held down with a key.
    enum class Held { Shift, Control };
    // The key pressed with Shift or Ctrl held down (Shift+Tab, Ctrl+A).
    virtual void PressKeyWith(std::string_view control, Held held, Key key) = 0;
    // The UTF-8 text typed at the caret, one character a key, nothing
    // cleared first; the control focused first if it is not.
    virtual void Type(std::string_view control, std::string_view text) = 0;
    // The text put on the clipboard and pasted as Ctrl+V does.
    virtual void Paste(std::string_view control, std::string_view text) = 0;
    // The text dragged in from elsewhere and dropped before the character
    // place `place`; false where the control takes no dropped text.
    virtual bool Drop(std::string_view control, std::string_view text, int place) = 0;
    // What an assistive tool does to an editable control: the whole text
    // replaced, or the text put in for the selection (at the caret).
    virtual void ToolSetsText(std::string_view control, std::string_view text) = 0;
    virtual void ToolPutsIn(std::string_view control, std::string_view text) = 0;
    // A click of the left button at a point of the control, in its pixels
    // from its top left corner.
    virtual void ClickAt(std::string_view control, int x, int y) = 0;
    // Whether a user or a user's tools can reach the control: every part of
    // it enabled and read as enabled.
    virtual bool Enabled(std::string_view control) const = 0;
    // What a screen reader says for the control.
    virtual std::string SpokenName(std::string_view control) const = 0;
    // What of the control's text is out of view, "" when it all shows.
    virtual std::string CutText(std::string_view control) const = 0;
    // How many controls the window holds, cells included.
    virtual int ControlCount() const = 0;
    // The window's outer size set, as a user's drag of its edge does.
    virtual void Resize(int width, int height) = 0;
    // The part of the scrolled area the window shows: where it starts and
    // how large it is; the whole area's size; whether each bar shows.
    virtual Box View() const = 0;
    virtual Box ScrolledArea() const = 0;
    virtual bool ScrollBarShown(bool horizontal) const = 0;
};

// The main window, shown and active, as a user finds it: each front end's
// driver defines it.
std::unique_ptr<WindowDriver> StartWindow();

}  // namespace kelmora::testing
