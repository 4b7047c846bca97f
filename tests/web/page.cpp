/*
 * Drives a web page through a bridge at the other end of two pipes, one JSON array out and one
 * JSON object back per command. Strokes collects key input as ready JSON pieces, and Page turns
 * its methods into commands, many of them small scripts run in the browser. They all go through
 * Call, which writes the line, blocks until the answer has come and throws if the bridge reports
 * an error. Since a command is not sent before the last answer is read, answers need no numbering.
 */
#include "tests/web/page.h"

#include <emscripten.h>

#include <cmath>
#include <stdexcept>

// The bridge's two pipes, named by the variable it sets: node's own
// streams would not do (process.stdin turns a pipe non-blocking, and then a
// synchronous read fails).
// clang-format off
EM_JS(int, kelmora_page_read, (char* buffer, int size), {
    const fd = +process.env.KELMORA_PAGE_BRIDGE.split(",")[0];
    return require("fs").readSync(fd, HEAPU8, buffer, size, null);
});
// writeSync may take fewer bytes than asked, so the loop goes on from done until the whole command
// is out. The pointer serves as an offset into HEAPU8. With the variable at "3,4", commands go to
// 4 and answers come from 3.
EM_JS(void, kelmora_page_write, (const char* data, int size), {
    const fd = +process.env.KELMORA_PAGE_BRIDGE.split(",")[1];
    for (let done = 0; done < size;)
        done += require("fs").writeSync(fd, HEAPU8, data + done, size - done);
});
// clang-format on

namespace kelmora::testing {

namespace {

// One line from the bridge, without its line break; "" once it has gone.
// The bridge answers each command with one line, so nothing follows it.
std::string ReadLine()
{
    // An answer may be longer than the buffer or come in pieces, so reading goes on until the last
    // byte is a line break. If the pipe ends midway, the partial line is dropped.
    std::string line;
    char buffer[4096];
    while (line.empty() || line.back() != '\n') {
        const int got = kelmora_page_read(buffer, static_cast<int>(sizeof buffer));
        if (got <= 0)
            return {};
        line.append(buffer, static_cast<std::size_t>(got));
    }
    line.pop_back();
    return line;
}

// Items are joined as they stand, so they must be JSON already: texts pass through Quoted first,
// and the result of another Array can be nested.
std::string Array(const std::vector<std::string>& items)
{
    std::string out = "[";
    for (const std::string& item : items)
        out += (out.size() > 1 ? "," : "") + item;
    return out + "]";
}

// Rounds to the nearest pixel, halves away from zero: 12.5 gives 13.
int Pixels(const Json& value) { return static_cast<int>(std::lround(value.number)); }

Box BoxOf(const Json& value)
{
    // A Null answer has no items, so it is refused here too, before the indexing below.
    if (value.items.size() != 4)
        throw std::runtime_error("the page gave no box");
    return {Pixels(value.items[0]), Pixels(value.items[1]), Pixels(value.items[2]),
        Pixels(value.items[3])};
}

}  // namespace

// Nothing is sent yet: strokes pile up in order until Page::Keys sends them as one command.
Strokes& Strokes::Key(std::string_view name)
{
    strokes_.push_back(Array({Quoted("key"), Quoted(name)}));
    return *this;
}

Strokes& Strokes::Text(std::string_view text)
{
    strokes_.push_back(Array({Quoted("text"), Quoted(text)}));
    return *this;
}

Strokes& Strokes::Chord(std::string_view held, std::string_view key)
{
    return Chord(std::vector<std::string_view>{held, key});
}

Strokes& Strokes::Chord(const std::vector<std::string_view>& keys)
{
    std::vector<std::string> chord{Quoted("chord")};
    for (const std::string_view key : keys)
        chord.push_back(Quoted(key));
    strokes_.push_back(Array(chord));
    return *this;
}

std::string Strokes::Command() const
{
    // Text("12") followed by Key("Tab") gives ["keys",["text","12"],["key","Tab"]].
    std::vector<std::string> command{Quoted("keys")};
    command.insert(command.end(), strokes_.begin(), strokes_.end());
    return Array(command);
}

void Page::Open() const { Call(Array({Quoted("open")})); }

void Page::Keys(const Strokes& strokes) const { Call(strokes.Command()); }

void Page::OtherTab() const { Call(Array({Quoted("away")})); }

void Page::BackToPage() const { Call(Array({Quoted("back")})); }

void Page::Click(std::string_view selector) const
{
    Call(Array({Quoted("click"), Quoted(selector)}));
}

void Page::Click(std::string_view selector, int x, int y) const
{
    Call(Array({Quoted("click"), Quoted(selector), std::to_string(x), std::to_string(y)}));
}

void Page::Paste() const { Call(Array({Quoted("paste")})); }

void Page::Drop(double x, double y, std::string_view text) const
{
    // std::to_string writes a double with six decimals, so 12.5 goes out as 12.500000.
    Call(Array({Quoted("drop"), std::to_string(x), std::to_string(y), Quoted(text)}));
}

void Page::Wheel(std::string_view selector, int deltaY) const
{
    Call(Array({Quoted("wheel"), Quoted(selector), std::to_string(deltaY)}));
}

// The args must be JSON already. The script sees them as arguments[0] and on, so an id need not be
// pasted into its source.
Json Page::Run(std::string_view script, const std::vector<std::string>& args) const
{
    std::vector<std::string> command{Quoted("run"), Quoted(script)};
    command.insert(command.end(), args.begin(), args.end());
    return Call(Array(command));
}

Json Page::RunAsync(std::string_view script, const std::vector<std::string>& args) const
{
    std::vector<std::string> command{Quoted("run_async"), Quoted(script)};
    command.insert(command.end(), args.begin(), args.end());
    return Call(Array(command));
}

std::string Page::Text(std::string_view id, std::string_view property) const
{
    // String() is needed because a Json number or bool leaves text empty: a property of 5 would
    // otherwise come back as "".
    return Run("return String(document.getElementById(arguments[0])[arguments[1]]);",
        {Quoted(id), Quoted(property)})
        .text;
}

std::string Page::Attribute(std::string_view id, std::string_view name) const
{
    return Run("return document.getElementById(arguments[0]).getAttribute(arguments[1]) ?? '';",
        {Quoted(id), Quoted(name)})
        .text;
}

bool Page::Matches(std::string_view id, std::string_view selector) const
{
    return Run("return document.getElementById(arguments[0]).matches(arguments[1]);",
        {Quoted(id), Quoted(selector)})
        .flag;
}

std::string Page::Name(std::string_view id) const
{
    return Call(Array({Quoted("name"), Quoted("#" + std::string(id))})).text;
}

Box Page::Place(std::string_view id) const
{
    // An element that isn't laid out has an empty rectangle, so under a hidden ancestor, or when
    // hidden itself, the box comes from that hidden element's inline style, with parseFloat
    // dropping the unit. Otherwise it is measured from ClientArea's corner: a left of 150 with the
    // area at 30 gives 120.
    return BoxOf(Run("const e = document.getElementById(arguments[0]);"
                     "const b = e.closest('[hidden]');"
                     "if (b) { const s = b.style;"
                     "  return [s.left, s.top, s.width, s.height].map(parseFloat); }"
                     "const c = document.getElementById('ClientArea').getBoundingClientRect();"
                     "const r = e.getBoundingClientRect();"
                     "return [r.left - c.left, r.top - c.top, r.width, r.height];",
        {Quoted(id)}));
}

Box Page::Rect(std::string_view id) const
{
    // Unlike Place, this is measured from the viewport's corner and has no fallback for hidden
    // elements.
    return BoxOf(Run("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                     "return [r.left, r.top, r.width, r.height];",
        {Quoted(id)}));
}

bool Page::Shown(std::string_view id) const
{
    return Run("return document.getElementById(arguments[0]).checkVisibility();", {Quoted(id)})
        .flag;
}

std::string Page::Focused(std::string_view within) const
{
    // closest starts at the element itself, so focus on the container counts as within. Focus
    // elsewhere gives "", as does a focused element without an id.
    return Run("const e = document.activeElement;"
               "return e && e.closest('#' + arguments[0]) ? e.id : '';",
        {Quoted(within)})
        .text;
}

Json Page::Call(const std::string& command) const
{
    // The line break ends the command, so the command itself must hold none; Quoted sees to that
    // by escaping those in texts.
    const std::string line = command + '\n';
    kelmora_page_write(line.data(), static_cast<int>(line.size()));
    const std::string answerLine = ReadLine();
    if (answerLine.empty())
        throw std::runtime_error("the bridge to the browser has gone");
    const Json answer = ParseJson(answerLine);
    const Json error = answer.Member("error");
    // Member gives Null both for an absent error and for one set to null, so either counts as
    // success.
    if (error.kind != Json::Kind::Null)
        throw std::runtime_error(command + ": " + error.text);
    return answer.Member("value");
}

}  // namespace kelmora::testing
