// The window scenarios' driver for the page: real keys, clicks and wheel
// turns in headless Chromium (page.h), and the page's own DOM read back.

#include "tests/support/window_driver.h"

#include <gtest/gtest.h>

#include "form/cell_rule.h"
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
    }
    return "";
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

    void Click(std::string_view control) override
    {
        page_.Click(Id(control));
        CloseErrorBox();
    }

    std::string Text(std::string_view control) const override
    {
        if (page_.Matches(control, "input.cell"))
            return std::string(CellValueText(page_.Text(control, "value")));
        if (page_.Matches(control, "input"))
            return page_.Text(control, "value");
        // The report's lines as it shows them, a line break between reports.
        if (page_.Matches(control, "output"))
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

private:
    // Gives the control the focus by a click unless it has it: a click again
    // would move the caret.
    void FocusFirst(std::string_view control)
    {
        if (page_.Focused("Form1") != control)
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
