// The window tests' shared tables as JSON, for the page's driver: the page
// runs the same rows as the desktop front ends, from the same headers.

#include <cstdio>
#include <string>
#include <string_view>

#include "form/form_caption.h"
#include "form/form_layout.h"
#include "form/grid_layout.h"
#include "form/grid_screen.h"
#include "tests/support/cell_edit_cases.h"
#include "tests/support/counter_cases.h"
#include "tests/support/example_2x2.h"
#include "tests/support/grid_cases.h"
#include "tests/support/press_error_cases.h"

using namespace kelmora::testing;

namespace {

std::string Json(std::string_view text)
{
    std::string out = "\"";
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string Json(int value) { return std::to_string(value); }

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
    const kelmora::GridScreen screen = kelmora::DescribeGridScreen(R, C);
    std::string cells = "[";
    for (const kelmora::GridCell& cell : screen.cells)
        cells += (cells.size() > 1 ? "," : "") + std::string("[") + Json(cell.name) + ","
            + Json(cell.place.x) + "," + Json(cell.place.y) + "," + Json(cell.spokenName) + "]";
    return "{\"R\":" + Json(R) + ",\"C\":" + Json(C) + ",\"cells\":" + cells + "],\"button\":["
        + Json(screen.inputButton.place.x) + "," + Json(screen.inputButton.place.y) + "],\"memo\":["
        + Json(screen.report.place.x) + "," + Json(screen.report.place.y) + "]}";
}

template <typename Cells>
std::string CellsJson(const Cells& cells)
{
    std::string out = "[";
    for (const ExampleCell& cell : cells)
        out += (out.size() > 1 ? "," : "") + std::string("[") + Json(cell.name) + ","
            + Json(cell.text) + "]";
    return out + "]";
}

}  // namespace

int main()
{
    std::string out = "{\"counter\":[";
    for (const CounterCase& c : CounterCases)
        out += std::string(&c == CounterCases.data() ? "" : ",") + "[" + Json(c.name) + ","
            + Json(c.typed) + "," + Json(c.value) + "," + Json(c.shown) + "]";
    out += "],\"counterStep\":[";
    for (const CounterStepCase& c : CounterStepCases)
        out += std::string(&c == CounterStepCases.data() ? "" : ",") + "[" + Json(c.name) + ","
            + Json(c.typed) + "," + Json(c.by) + "," + Json(c.value) + "]";
    out += "],\"gridSize\":[";
    for (const GridSizeCase& c : GridSizeCases)
        out += std::string(&c == GridSizeCases.data() ? "" : ",") + "[" + Json(c.name) + ","
            + Json(c.R) + "," + Json(c.C) + "," + Json(c.supplyX) + "," + Json(c.demandY) + ","
            + Json(c.button.x) + "," + Json(c.button.y) + "," + Json(c.memo.x) + ","
            + Json(c.memo.y) + "]";
    out += "],\"caption\":" + Json(kelmora::FormCaption);
    out += ",\"fontName\":" + Json(kelmora::FontName)
        + ",\"fontPixels\":" + Json(kelmora::FontPixels);
    out += ",\"formSize\":[" + Json(kelmora::FormBounds.width) + ","
        + Json(kelmora::FormBounds.height) + "]";
    out += ",\"cellWidth\":" + Json(kelmora::CellWidth)
        + ",\"rowPitch\":" + Json(kelmora::RowPitch);
    out += ",\"controls\":[";
    for (const kelmora::ControlSpec& c : kelmora::FormControls)
        out += std::string(&c == kelmora::FormControls.data() ? "" : ",") + "[" + Json(c.name) + ","
            + Json(c.bounds.left) + "," + Json(c.bounds.top) + "," + Json(c.bounds.width) + ","
            + Json(c.bounds.height) + "," + Json(c.caption) + "," + (c.visible ? "true" : "false")
            + "," + Json(c.spokenName) + ",\"" + KindName(c.kind) + "\"]";
    out += "],\"gridScreens\":[" + GridScreenJson(2, 2) + "," + GridScreenJson(3, 4) + "]";
    out += ",\"exampleCells\":" + CellsJson(ExampleCells);
    out += ",\"exampleReport\":" + Json(ExampleReport);
    out += ",\"emptyCellError\":" + Json(EmptyCellError);
    out += ",\"emptyCell\":[";
    for (const EmptyCellCase& c : EmptyCellCases)
        out += std::string(&c == EmptyCellCases.data() ? "" : ",") + "[" + Json(c.name) + ","
            + Json(c.cell) + "," + Json(c.refill) + "]";
    out += "],\"domain\":[";
    for (const DomainCase& c : DomainCases)
        out += std::string(&c == DomainCases.data() ? "" : ",") + "[" + Json(c.name) + ","
            + CellsJson(c.cells) + "," + Json(c.error) + "]";
    out += "],\"cellEdit\":[";
    bool first = true;
    for (const CellEditCase& c : CellEditCases()) {
        std::string strokes = "[";
        for (const CellStroke& s : c.strokes)
            strokes += (strokes.size() > 1 ? "," : "") + std::string("[\"") + KeyName(s.key) + "\","
                + Json(s.text) + "," + Json(s.place) + "]";
        const std::string report = c.error.empty() ? ExampleReportWithFirstCost(c.value) : "";
        out += std::string(first ? "" : ",") + "[" + Json(c.name) + "," + strokes + "],"
            + Json(c.shown) + "," + Json(c.error) + "," + Json(report) + "]";
        first = false;
    }
    out += "]}\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}
