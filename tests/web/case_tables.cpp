// The window tests' shared tables as JSON, for page_test.py: the page
// runs the same rows as the desktop front ends, from the same headers.

#include <cstdio>
#include <string>
#include <string_view>

#include "form/form_caption.h"
#include "form/form_layout.h"
#include "form/grid_layout.h"
#include "form/grid_screen.h"
#include "tests/support/cell_edit_cases.h"
#include "tests/support/example_2x2.h"
#include "tests/support/grid_cases.h"
#include "tests/support/press_error_cases.h"
#include "tests/web/json_text.h"

using namespace kelmora::testing;

namespace {

std::string Value(std::string_view text) { return Quoted(text); }

// A bool passed here would promote to int and print as 1 or 0, so main writes a control's visible
// flag as true or false itself.
std::string Value(int value) { return std::to_string(value); }

// The name goes into the JSON between plain quotes, without Quoted, so it must hold nothing that
// needs escaping. A key with no case ends up as the empty name after the switch.
const char* KeyName(CellKey key)
{
    switch (key) {
    case CellKey::Type:
        return "Type";
    case CellKey::Paste:
        return "Paste";
    case CellKey::Drop:
        return "Drop";
    case CellKey::Left:
        return "Left";
    case CellKey::Right:
        return "Right";
    case CellKey::Home:
        return "Home";
    case CellKey::Backspace:
        return "Backspace";
    case CellKey::Delete:
        return "Delete";
    case CellKey::SelectAll:
        return "SelectAll";
    case CellKey::SetText:
        return "SetText";
    case CellKey::Replace:
        return "Replace";
    }
    return "";
}

// Like KeyName, the result is put between quotes as it stands, and a kind with no case gives an
// empty name.
const char* KindName(kelmora::ControlKind kind)
{
    switch (kind) {
    case kelmora::ControlKind::Counter:
        return "Counter";
    case kelmora::ControlKind::Label:
        return "Label";
    case kelmora::ControlKind::Button:
        return "Button";
    case kelmora::ControlKind::Report:
        return "Report";
    }
    return "";
}

// The grid screen of R by C as the form describes it: each cell's name,
// place and spoken name in creation order, the input button's place and
// the report area's.
std::string GridScreenJson(int R, int C)
{
    // The cells array stays open through the loop and is closed by the bracket that starts the
    // next literal in the return.
    const kelmora::GridScreen screen = kelmora::DescribeGridScreen(R, C);
    std::string cells = "[";
    // A size above 1 means a row already follows the opening bracket, so a comma is due. The
    // std::string around the bracket is needed because two plain literals can't be added.
    for (const kelmora::GridCell& cell : screen.cells)
        cells += (cells.size() > 1 ? "," : "") + std::string("[") + Value(cell.name) + ","
            + Value(cell.place.x) + "," + Value(cell.place.y) + "," + Value(cell.spokenName) + "]";
    return "{\"R\":" + Value(R) + ",\"C\":" + Value(C) + ",\"cells\":" + cells + "],\"button\":["
        + Value(screen.inputButton.place.x) + "," + Value(screen.inputButton.place.y)
        + "],\"memo\":[" + Value(screen.report.place.x) + "," + Value(screen.report.place.y) + "]}";
}

// Takes a container of any type as long as its elements are ExampleCell, which lets main use it
// both for ExampleCells and for the cells of a domain case. An empty container gives [].
template <typename Cells>
std::string CellsJson(const Cells& cells)
{
    std::string out = "[";
    for (const ExampleCell& cell : cells)
        out += (out.size() > 1 ? "," : "") + std::string("[") + Value(cell.name) + ","
            + Value(cell.text) + "]";
    return out + "]";
}

}  // namespace

// The whole object grows in one string, and a literal often closes one section's array and opens
// the next, so moving a section means moving its brackets and commas too.
int main()
{
    std::string out = "{\"gridSize\":[";
    // The first row is known by its address, so c must stay a reference into the table; a copy
    // would not match data(), and a comma would come before the first row.
    for (const GridSizeCase& c : GridSizeCases)
        out += std::string(&c == GridSizeCases.data() ? "" : ",") + "[" + Value(c.name) + ","
            + Value(c.R) + "," + Value(c.C) + "," + Value(c.supplyX) + "," + Value(c.demandY) + ","
            + Value(c.button.x) + "," + Value(c.button.y) + "," + Value(c.memo.x) + ","
            + Value(c.memo.y) + "]";
    out += "],\"caption\":" + Value(kelmora::FormCaption);
    out += ",\"fontName\":" + Value(kelmora::FontName)
        + ",\"fontPixels\":" + Value(kelmora::FontPixels);
    out += ",\"formSize\":[" + Value(kelmora::FormBounds.width) + ","
        + Value(kelmora::FormBounds.height) + "]";
    out += ",\"cellWidth\":" + Value(kelmora::CellWidth)
        + ",\"rowPitch\":" + Value(kelmora::RowPitch);
    out += ",\"controls\":[";
    // The rows carry no field names, so a value is known by its index, and a new one in the middle
    // would shift those after it.
    for (const kelmora::ControlSpec& c : kelmora::FormControls)
        out += std::string(&c == kelmora::FormControls.data() ? "" : ",") + "[" + Value(c.name)
            + "," + Value(c.bounds.left) + "," + Value(c.bounds.top) + "," + Value(c.bounds.width)
            + "," + Value(c.bounds.height) + "," + Value(c.caption) + ","
            + (c.visible ? "true" : "false") + "," + Value(c.spokenName) + ",\"" + KindName(c.kind)
            + "\"]";
    // At 2 by 2 a swap of R and C would leave the output the same; 3 by 4 tells the two apart.
    out += "],\"gridScreens\":[" + GridScreenJson(2, 2) + "," + GridScreenJson(3, 4) + "]";
    out += ",\"exampleCells\":" + CellsJson(ExampleCells);
    out += ",\"exampleReport\":" + Value(ExampleReport);
    out += ",\"emptyCellError\":" + Value(EmptyCellError);
    out += ",\"emptyCell\":[";
    for (const EmptyCellCase& c : EmptyCellCases)
        out += std::string(&c == EmptyCellCases.data() ? "" : ",") + "[" + Value(c.name) + ","
            + Value(c.cell) + "," + Value(c.refill) + "]";
    out += "],\"domain\":[";
    for (const DomainCase& c : DomainCases)
        out += std::string(&c == DomainCases.data() ? "" : ",") + "[" + Value(c.name) + ","
            + CellsJson(c.cells) + "," + Value(c.error) + "]";
    out += "],\"cellEdit\":[";
    bool first = true;
    // These rows come from a function call, so a flag rather than an address marks the first one.
    for (const CellEditCase& c : CellEditCases()) {
        std::string strokes = "[";
        for (const CellStroke& s : c.strokes)
            strokes += (strokes.size() > 1 ? "," : "") + std::string("[\"") + KeyName(s.key) + "\","
                + Value(s.text) + "," + Value(s.place) + "]";
        // A report is given just for a case without an error; otherwise its place in the row holds
        // an empty text, which keeps the row's length the same.
        const std::string report = c.error.empty() ? ExampleReportWithFirstCost(c.value) : "";
        out += std::string(first ? "" : ",") + "[" + Value(c.name) + "," + strokes + "],"
            + Value(c.shown) + "," + Value(c.error) + "," + Value(report) + "]";
        first = false;
    }
    out += "]}\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}
