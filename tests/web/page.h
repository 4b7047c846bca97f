#pragma once
// The page in the browser, as the page's tests reach it: a few generic
// commands that scenario_bridge.py, this program's parent, carries out
// through WebDriver. Keys and clicks are WebDriver actions, which
// chromedriver turns into the browser's own input events; reads run a line
// of script in the page. A failed command throws std::runtime_error with
// the browser's reason, which fails the case that sent it.
//
// A command goes out as one line of JSON on a pipe of its own, and the
// answer comes back as one on another: GoogleTest's output goes to the
// program's stdout untouched.

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/window_driver.h"
#include "tests/web/json_text.h"

namespace kelmora::testing {

// Keys pressed one after another, for Page::Keys. Key names are
// WebDriver's as webdriver.py spells them ("Tab", "ArrowUp", "Control").
class Strokes {
public:
    Strokes& Key(std::string_view name);
    // Typed one character a key.
    Strokes& Text(std::string_view text);
    // The keys held down together, then released in reverse.
    Strokes& Chord(std::string_view held, std::string_view key);
    Strokes& Chord(const std::vector<std::string_view>& keys);

    std::string Command() const;

private:
    std::vector<std::string> strokes_;
};

class Page {
public:
    // A fresh copy of the page, loaded anew.
    void Open() const;
    void Keys(const Strokes& strokes) const;
    // Another tab opened and brought to the front, as a user opens one: the
    // page's tab loses the focus, and reads go to the other tab. Back, the
    // page's tab is brought to the front again and the other one closed.
    void OtherTab() const;
    void BackToPage() const;
    // A left click at the centre of the first element the CSS selector finds.
    void Click(std::string_view selector) const;
    // A left click at (x, y) from the element's top left, in CSS pixels.
    void Click(std::string_view selector, int x, int y) const;
    // Ctrl+V with the editing command the browser's own window binds to it:
    // WebDriver's keys reach the page without it.
    void Paste() const;
    // Text dragged in from outside the page and dropped at a point of the
    // viewport, through the browser's own drag events.
    void Drop(double x, double y, std::string_view text) const;
    // One turn of the wheel over the element's centre, in pixels (negative
    // is up, away from the user).
    void Wheel(std::string_view selector, int deltaY) const;
    // What the script's return statement gives; each arg is a JSON value
    // (Quoted text, a number), arguments[i] to the script.
    Json Run(std::string_view script, const std::vector<std::string>& args = {}) const;
    // The same for a script that answers later: it calls the function it is
    // given last, arguments[arguments.length - 1], with its result.
    Json RunAsync(std::string_view script, const std::vector<std::string>& args = {}) const;

    // Reads of the element with that id.
    std::string Text(std::string_view id, std::string_view property) const;
    std::string Attribute(std::string_view id, std::string_view name) const;
    bool Matches(std::string_view id, std::string_view selector) const;
    // Its name in the browser's accessibility tree, as a screen reader
    // speaks it.
    std::string Name(std::string_view id) const;
    // Its box on the client area; a hidden one's as its style places it.
    Box Place(std::string_view id) const;
    // Its box in the page's viewport.
    Box Rect(std::string_view id) const;
    bool Shown(std::string_view id) const;
    // The id of the element with the focus if the element with id `within`
    // holds it, "" if the focus is elsewhere.
    std::string Focused(std::string_view within) const;

private:
    Json Call(const std::string& command) const;
};

}  // namespace kelmora::testing
