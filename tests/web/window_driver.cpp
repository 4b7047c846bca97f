// The window scenarios' driver for the page: real keys, clicks and wheel
// turns in headless Chromium (page.h), and the page's own DOM read back.

#include "tests/support/window_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "form/cell_rule.h"
#include "tests/support/key_chord.h"
#include "tests/web/page.h"

namespace kelmora::testing {
namespace {

const char* KeyName(Key key)
{
    switch (key) {
    case Key::Tab:
        return "Tab";
    case Key::Enter:
        return "Enter";
    case Key::Escape:
        return "Escape";
    case Key::Up:
        return "ArrowUp";
    case Key::Down:
        return "ArrowDown";
    case Key::PageUp:
        return "PageUp";
    case Key::PageDown:
        return "PageDown";
    case Key::Backspace:
        return "Backspace";
    case Key::Left:
        return "ArrowLeft";
    case Key::Right:
        return "ArrowRight";
    case Key::Home:
        return "Home";
    case Key::Delete:
        return "Delete";
    }
    return "";
}

// A key of PressChord by WebDriver's name; a letter is its character.
std::string ChordKeyName(std::string_view key)
{
    if (key.size() == 1)
        return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(key[0]))));
    for (const std::string_view arrow : {"Left", "Right", "Up", "Down"})
        if (key == arrow)
            return "Arrow" + std::string(key);
    return std::string(key);
}

// The report's offsets (Text()'s UTF-16 units) and the DOM's positions,
// for a script over the report with the id arguments[0]. Each report is a
// block with one text node, and Text() has one line break between blocks.
// offsetOf gives null for a position outside the report; placeOf a
// position for an offset.
constexpr std::string_view ReportOffsets = R"(
const box = document.getElementById(arguments[0]);
const blocks = Array.from(box.querySelectorAll(':scope > div > div'));
const starts = [];
let size = 0;
for (const block of blocks) { starts.push(size); size += block.textContent.length + 1; }
size = Math.max(size - 1, 0);
const offsetOf = (node, at) => {
    if (!node || !box.contains(node)) return null;
    for (let k = 0; k < blocks.length; ++k) {
        const range = document.createRange();
        range.selectNodeContents(blocks[k]);
        const side = range.comparePoint(node, at);
        if (side < 0) return starts[k];
        if (side === 0) { range.setEnd(node, at); return starts[k] + range.toString().length; }
    }
    return size;
};
const placeOf = offset => {
    if (!blocks.length) return [box, 0];
    let k = blocks.length - 1;
    while (k > 0 && starts[k] > offset) --k;
    const text = blocks[k].firstChild;
    return text ? [text, Math.max(0, Math.min(offset - starts[k], text.length))] : [blocks[k], 0];
};
)";

std::string OverReport(std::string_view script)
{
    return std::string(ReportOffsets) + std::string(script);
}

// An offset the page gave, -1 for a position outside the report.
int OffsetOf(const Json& value)
{
    return value.kind == Json::Kind::Number ? static_cast<int>(value.number) : -1;
}

std::string Id(std::string_view control) { return "#" + std::string(control); }

int Count(const Json& value) { return static_cast<int>(value.number); }

class PageWindow final : public WindowDriver {
public:
    PageWindow() { page_.Open(); }

    void SetText(std::string_view control, std::string_view text) override
    {
        FocusFirst(control);
        page_.Keys(Strokes().Chord("Control", "a").Key("Delete").Text(text));
        CloseErrorBox();
    }

    void PressKey(std::string_view control, Key key) override
    {
        FocusFirst(control);
        page_.Keys(Strokes().Key(KeyName(key)));
        CloseErrorBox();
    }

    void Step(std::string_view counter, StepBy how, int by) override
    {
        FocusFirst(counter);
        switch (how) {
        case StepBy::Key:
            page_.Keys(Strokes().Key(by > 0 ? "ArrowUp" : "ArrowDown"));
            break;
        case StepBy::Button:
            page_.Click(Id(counter) + (by > 0 ? " ~ .up" : " ~ .down"));
            break;
        case StepBy::Wheel:
            // One notch as Chromium reports a mouse's: 100 pixels.
            page_.Wheel(Id(counter), by > 0 ? -100 : 100);
            break;
        }
    }

    // A hidden control has no place for the mouse: it is clicked as a
    // user's tool or another script clicks it, which still finds it.
    void Click(std::string_view control) override
    {
        if (page_.Shown(control))
            page_.Click(Id(control));
        else
            page_.Run("document.getElementById(arguments[0]).click();", {Quoted(control)});
        CloseErrorBox();
    }

    std::string Text(std::string_view control) const override
    {
        if (page_.Matches(control, "input.cell"))
            return std::string(CellValueText(page_.Text(control, "value")));
        if (page_.Matches(control, "input"))
            return page_.Text(control, "value");
        // The report's lines as it shows them, a line break between reports.
        if (page_.Matches(control, ".report"))
            return page_.Text(control, "innerText");
        return page_.Text(control, "textContent");
    }

    Box Bounds(std::string_view control) const override { return page_.Place(control); }

    int TextWidth(std::string_view control) const override
    {
        return static_cast<int>(
            page_
                .Run("const e = document.getElementById(arguments[0]);"
                     "const c = document.createElement('canvas').getContext('2d');"
                     "c.font = getComputedStyle(e).font;"
                     "return Math.ceil(c.measureText(e.textContent).width);",
                    {Quoted(control)})
                .number);
    }

    bool Visible(std::string_view control) const override { return page_.Shown(control); }

    // What no one can type into, as the browser tells it (:read-only): its
    // accessibility tree marks the rest editable.
    bool ReadOnly(std::string_view control) const override
    {
        return page_.Matches(control, ":read-only");
    }

    std::string Focus() const override { return page_.Focused("Form1"); }

    bool IsOpen() const override { return page_.Shown("Form1"); }
    std::string Title() const override
    {
        return page_.Run("return document.querySelector('#Form1 .caption').textContent;").text;
    }
    Box Frame() const override { return page_.Rect("Form1"); }
    // What the counter tells a screen reader is the number the form reads.
    int RowCount() const override { return Count(CounterValue("SpinEdit1")); }
    int ColCount() const override { return Count(CounterValue("SpinEdit2")); }

    std::vector<std::string> CellNames() const override
    {
        std::vector<std::string> names;
        for (const Json& id :
            page_
                .Run("return Array.from(document.querySelectorAll('#ClientArea .cell'), "
                     "e => e.id);")
                .items)
            names.push_back(id.text);
        return names;
    }

    std::vector<std::string> Errors() const override { return errors_; }

    // Another tab of the browser brought to the front and the page's again,
    // as a user switches between them: a page has no other window of the
    // desktop to reach.
    void SwitchAway() override { page_.OtherTab(); }
    void SwitchBack() override { page_.BackToPage(); }

    // The page passes no policy: the report is the browser's own text, and
    // the browser does with it what Linux's policy says: it copies '\n' as
    // the line end here, and an append leaves the selection where it is, the
    // view following the end only when it showed the end (TMemo::Append).
    report::Policy ReportPolicy() const override { return report::LinuxPolicy; }

    void PressChord(std::string_view control, std::string_view chord) override
    {
        const Chord parsed = ParseChord(chord);
        const std::string key = ChordKeyName(parsed.key);
        std::vector<std::string_view> keys;
        if (parsed.ctrl)
            keys.push_back("Control");
        if (parsed.shift)
            keys.push_back("Shift");
        keys.push_back(key);
        FocusFirst(control);
        page_.Keys(keys.size() == 1 ? Strokes().Key(key) : Strokes().Chord(keys));
        CloseErrorBox();
    }

    void Type(std::string_view control, std::string_view text) override
    {
        FocusFirst(control);
        page_.Keys(Strokes().Text(text));
    }

    void Paste(std::string_view control, std::string_view text) override
    {
        FocusFirst(control);
        SetClipboard(text);
        page_.Paste();
    }

    // Dropped on the boundary of the characters before the place, halfway
    // down the field, through the browser's drag events: where the browser
    // puts the caret is its own.
    bool Drop(std::string_view control, std::string_view text, int place) override
    {
        const Json at = page_.Run(
            "const e = document.getElementById(arguments[0]); const s = getComputedStyle(e);"
            "const c = document.createElement('canvas').getContext('2d'); c.font = s.font;"
            "const r = e.getBoundingClientRect();"
            "const x = r.left + parseFloat(s.borderLeftWidth) + parseFloat(s.paddingLeft)"
            "  - e.scrollLeft + c.measureText(e.value.slice(0, arguments[1])).width;"
            "return [Math.min(x, r.right - parseFloat(s.borderRightWidth) - 1),"
            "  r.top + r.height / 2];",
            {Quoted(control), std::to_string(place)});
        if (at.items.size() != 2) {
            ADD_FAILURE() << "no point of " << control << " for place " << place;
            return true;
        }
        page_.Drop(at.items[0].number, at.items[1].number, text);
        return true;
    }

    // As an assistive tool or the browser's autofill sets a field: its value
    // replaced, then the input event that says how; no key is pressed and
    // no beforeinput comes first.
    void ToolSetsText(std::string_view control, std::string_view text) override
    {
        page_.Run("const e = document.getElementById(arguments[0]);"
                  "e.value = arguments[1];"
                  "e.dispatchEvent(new InputEvent('input', {bubbles: true,"
                  "  inputType: 'insertReplacementText', data: arguments[1]}));",
            {Quoted(control), Quoted(text)});
    }

    void ToolPutsIn(std::string_view control, std::string_view text) override
    {
        page_.Run("const e = document.getElementById(arguments[0]);"
                  "e.setRangeText(arguments[1], e.selectionStart, e.selectionEnd, 'end');"
                  "e.dispatchEvent(new InputEvent('input', {bubbles: true,"
                  "  inputType: 'insertText', data: arguments[1]}));",
            {Quoted(control), Quoted(text)});
    }

    void ClickAt(std::string_view control, int x, int y) override
    {
        page_.Click(Id(control), x, y);
    }

    // A label has no state of its own: the browser sends what reaches it to
    // the control it names, and tells a user's tools it is that control's.
    bool Enabled(std::string_view control) const override
    {
        return !page_
                    .Run("const e = document.getElementById(arguments[0]);"
                         "return (e.control ?? e).matches(':disabled');",
                        {Quoted(control)})
                    .flag;
    }

    std::string SpokenName(std::string_view control) const override { return page_.Name(control); }

    // What of the field's text lies past its inner edges, measured in its
    // own font, or scrolled away.
    std::string CutText(std::string_view control) const override
    {
        return page_
            .Run("const e = document.getElementById(arguments[0]); const s = getComputedStyle(e);"
                 "const c = document.createElement('canvas').getContext('2d'); c.font = s.font;"
                 "const inside = e.clientWidth - parseFloat(s.paddingLeft)"
                 "  - parseFloat(s.paddingRight);"
                 "const wide = c.measureText(e.value.trimEnd()).width;"
                 "if (e.scrollLeft > 0) return 'scrolled by ' + e.scrollLeft;"
                 "if (wide > inside) return 'the text is ' + wide + ' wide in ' + inside;"
                 "if (e.scrollWidth > e.clientWidth)"
                 "  return 'scrolls ' + e.scrollWidth + ' in ' + e.clientWidth;"
                 "return '';",
                {Quoted(control)})
            .text;
    }

    int ControlCount() const override
    {
        return Count(page_.Run("return document.getElementById('ClientArea').children.length;"));
    }

    void Resize(int, int) override { ADD_FAILURE() << "the page has no window to resize"; }

    Box View() const override
    {
        const Json view = page_.Run("const a = document.getElementById('ClientArea');"
                                    "return [a.scrollLeft, a.scrollTop, a.clientWidth, "
                                    "a.clientHeight];");
        return {Count(view.items.at(0)), Count(view.items.at(1)), Count(view.items.at(2)),
            Count(view.items.at(3))};
    }

    Box ScrolledArea() const override
    {
        const Json area = page_.Run("const a = document.getElementById('ClientArea');"
                                    "return [a.scrollWidth, a.scrollHeight];");
        return {0, 0, Count(area.items.at(0)), Count(area.items.at(1))};
    }

    // A bar takes room from the area's box (Chromium's bars on Linux are
    // not overlaid), and shows only while there is something to scroll.
    bool ScrollBarShown(bool horizontal) const override
    {
        return page_
            .Run("const a = document.getElementById('ClientArea');"
                 "return arguments[0] ? a.offsetHeight > a.clientHeight"
                 "  : a.offsetWidth > a.clientWidth;",
                {horizontal ? "true" : "false"})
            .flag;
    }

    // The report is given the focus first, as a user selecting in it gives
    // it: FocusFirst's click would put the selection where it clicks.
    void Select(std::string_view control, int anchor, int caret) override
    {
        page_.Run(OverReport("box.focus();"
                             "const [node, at] = placeOf(arguments[1]);"
                             "const [toNode, to] = placeOf(arguments[2]);"
                             "getSelection().setBaseAndExtent(node, at, toNode, to);"),
            {Quoted(control), std::to_string(anchor), std::to_string(caret)});
    }

    Span Selection(std::string_view control) const override
    {
        const Json ends = page_.Run(OverReport("const s = getSelection();"
                                               "return [offsetOf(s.anchorNode, s.anchorOffset),"
                                               "    offsetOf(s.focusNode, s.focusOffset)];"),
            {Quoted(control)});
        if (ends.items.size() != 2)
            throw std::runtime_error("the page gave no selection");
        const int anchor = OffsetOf(ends.items[0]);
        const int focus = OffsetOf(ends.items[1]);
        return {std::min(anchor, focus), std::max(anchor, focus)};
    }

    bool InView(std::string_view control, int offset) const override
    {
        return page_
            .Run(OverReport(
                     "const [node, at] = placeOf(arguments[1]);"
                     "if (node.nodeType !== Node.TEXT_NODE || at >= node.length) return false;"
                     "const range = document.createRange();"
                     "range.setStart(node, at);"
                     "range.setEnd(node, at + 1);"
                     "const c = range.getBoundingClientRect();"
                     "const b = box.getBoundingClientRect();"
                     "const left = b.left + box.clientLeft, top = b.top + box.clientTop;"
                     "return c.height > 0 && c.left >= left && c.top >= top"
                     "    && c.right <= left + box.clientWidth"
                     "    && c.bottom <= top + box.clientHeight;"),
                {Quoted(control), std::to_string(offset)})
            .flag;
    }

    // The browser's clipboard, as a paste in any page or program gets it;
    // the bridge's profile lets the page read and write it.
    std::string Clipboard() const override
    {
        return page_.Run("return navigator.clipboard.readText();").text;
    }
    void SetClipboard(std::string_view text) override
    {
        page_.Run("return navigator.clipboard.writeText(arguments[0]);", {Quoted(text)});
    }

private:
    // Gives the control the focus by a click unless it has it: a click again
    // would move the caret. A button is focused as the desktop drivers focus
    // a control, from the program: a click would press it.
    void FocusFirst(std::string_view control)
    {
        if (page_.Focused("Form1") == control)
            return;
        if (page_.Matches(control, "button"))
            page_.Run("document.getElementById(arguments[0]).focus();", {Quoted(control)});
        else
            page_.Click(Id(control));
    }

    Json CounterValue(std::string_view counter) const
    {
        return page_.Run(
            "return +document.getElementById(arguments[0]).getAttribute('aria-valuenow');",
            {Quoted(counter)});
    }

    // The error box, if an input opened it, read and closed with Enter as a
    // user would: the scenarios go on in the window.
    void CloseErrorBox()
    {
        const Json shown
            = page_.Run("const box = document.getElementById('ErrorBox');"
                        "return box.open ? box.querySelector('p').textContent : null;");
        if (shown.kind != Json::Kind::String)
            return;
        errors_.push_back(shown.text);
        page_.Keys(Strokes().Key("Enter"));
        if (page_.Run("return document.getElementById('ErrorBox').open;").flag)
            ADD_FAILURE() << "the error box stays open after Enter";
    }

    Page page_;
    std::vector<std::string> errors_;
};

}  // namespace

std::unique_ptr<WindowDriver> StartWindow() { return std::make_unique<PageWindow>(); }

}  // namespace kelmora::testing
