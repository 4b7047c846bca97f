// The input cells' mask on the Win32 window: the shared table of keystrokes,
// pastes and what a press then reads, typed with real keys into Matrix11.

#include "tests/support/case_name.h"
#include "tests/support/cell_edit_cases.h"
#include "tests/win32/form_driver.h"

using namespace kelmora::testing;

namespace kelmora::testing {

// A row is named by its name: its strokes hold pointers and NULs.
void PrintTo(const CellEditCase& c, std::ostream* os) { *os << c.name; }

}  // namespace kelmora::testing

namespace {

using kelmora::testing::CellEditCase;
using kelmora::testing::CellKey;
using kelmora::testing::CellStroke;

// The UTF-8 text in UTF-16, NULs kept.
std::wstring Wide(std::string_view text)
{
    std::wstring wide;
    std::size_t from = 0;
    for (;;) {
        // For "1\0" "2" the first pass widens "1", adds the NUL and moves from to 2; the second
        // finds no NUL, widens "2" and returns. A text ending in a NUL leaves from at its size,
        // where substr still gives an empty piece.
        const std::size_t nul = text.find('\0', from);
        wide += Widen(text.substr(from, nul - from));
        if (nul == std::string_view::npos)
            return wide;
        wide += L'\0';
        from = nul + 1;
    }
}

// Each stroke goes to whatever has the focus, so the cell must be focused before the first one.
void Apply(TForm1& form, const CellStroke& stroke)
{
    switch (stroke.key) {
    case CellKey::Type:
        TypeChars(form, Wide(stroke.text));
        break;
    case CellKey::Paste:
        PutOnClipboard(form.Handle(), Wide(stroke.text));
        PressKeyWith(form, VK_CONTROL, 'V');
        break;
    case CellKey::Left:
        PressKey(form, VK_LEFT);
        break;
    case CellKey::Right:
        PressKey(form, VK_RIGHT);
        break;
    case CellKey::Home:
        PressKey(form, VK_HOME);
        break;
    case CellKey::Backspace:
        PressKey(form, VK_BACK);
        break;
    case CellKey::Delete:
        PressKey(form, VK_DELETE);
        break;
    case CellKey::SelectAll:
        PressKeyWith(form, VK_CONTROL, 'A');
        break;
    // Nothing to send: the test skips a row with a drop before it applies any stroke.
    case CellKey::Drop:
        break;
    case CellKey::SetText:
        // The message reads its text up to the first NUL. SendMessageW returns only once it is
        // handled, so the temporary string lives long enough.
        SendMessageW(
            GetFocus(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(stroke.text).c_str()));
        Pump(form);
        break;
    case CellKey::Replace:
        SendMessageW(
            GetFocus(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Wide(stroke.text).c_str()));
        Pump(form);
        break;
    }
}

// One drop anywhere rules out the whole row, since what it expects is the result of all its
// strokes together.
bool HasDrop(const CellEditCase& c)
{
    return std::any_of(c.strokes.begin(), c.strokes.end(),
        [](const CellStroke& stroke) { return stroke.key == CellKey::Drop; });
}

class CellEditing : public ::testing::TestWithParam<CellEditCase> { };

TEST_P(CellEditing, ShowsAndReadsAsTheMaskHasIt)
{
    const CellEditCase& c = GetParam();
    if (HasDrop(c))
        GTEST_SKIP() << "a Win32 edit takes no dropped text";
    ShownForm s;
    CreateGrid(s.form, 2, 2);
    TypeExample(s.form);
    HWND cell = Find(s.form, "Matrix11");
    // Empties only Matrix11; the other cells keep the example's values, so the report depends on
    // this cell alone.
    TypeInto(s.form, cell, L"");
    MouseClick(s.form, Middle(cell));
    ASSERT_EQ(FocusName(s.form), "Matrix11");
    for (const CellStroke& stroke : c.strokes)
        Apply(s.form, stroke);
    // Leaves the cell by keyboard before the button is clicked, so the text checked below is what
    // stands after the focus has gone.
    PressKey(s.form, VK_TAB);
    Press(s.form);
    EXPECT_EQ(Narrow(CellText(cell)), c.shown);
    if (c.error.empty()) {
        EXPECT_EQ(s.errors, std::vector<std::string>{});
        EXPECT_EQ(Report(s.form), kelmora::testing::ExampleReportWithFirstCost(c.value));
    } else {
        // Exactly one message, and the report area stays empty.
        EXPECT_EQ(s.errors, std::vector<std::string>{std::string(c.error)});
        EXPECT_EQ(Report(s.form), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Strokes, CellEditing,
    ::testing::ValuesIn(kelmora::testing::CellEditCases()), kelmora::testing::CaseName());

}  // namespace
