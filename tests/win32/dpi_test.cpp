// The window at the display's density: its outer bounds, every control and
// the font scaled from the form's 96-dpi pixels, the client area scrolling as
// at 96, and all of it laid again when the window moves to a display of
// another density. The run sets the density in the Wine prefix before this
// program starts and names it in KELMORA_TEST_DPI (96 when not given). The
// program carries the real program's manifest, common controls 6 included.

#include <array>
#include <cstdlib>
#include <iostream>

#include "form/cell_name.h"
#include "form/dpi_scale.h"
#include "tests/win32/cell_digits.h"
#include "tests/win32/form_driver.h"
#include "tests/win32/program_window.h"
#include "win32/form_font.h"
#include "win32/window_dpi.h"

namespace {

using namespace kelmora::testing;

int SessionDpi()
{
    const char* dpi = std::getenv("KELMORA_TEST_DPI");
    return dpi ? std::atoi(dpi) : 96;
}

// What a user measures on the screen at each density.
struct Geometry {
    int dpi;
    SIZE window;  // outer bounds
    RECT button1;  // "Создать", in the client area
    int fontHeight;  // the form font's character height, negative
    RECT memo;  // the report area beside a 2 by 2 grid
    RECT matrix11;  // the first cell
    POINT matrix100;  // the last cell of a 10 by 10 grid, on the scrolled area
};

constexpr std::array<Geometry, 4> Geometries{{
    {96, {522, 332}, {48, 56, 123, 81}, -11, {125, 21, 310, 198}, {25, 21, 50, 42}, {250, 241}},
    {120, {653, 415}, {60, 70, 154, 101}, -14, {156, 26, 388, 248}, {31, 26, 63, 53}, {313, 301}},
    {144, {783, 498}, {72, 84, 185, 122}, -17, {188, 32, 465, 297}, {38, 32, 75, 63}, {375, 362}},
    {192, {1044, 664}, {96, 112, 246, 162}, -22, {250, 42, 620, 396}, {50, 42, 100, 84},
        {500, 482}},
}};

const Geometry& At(int dpi)
{
    for (const Geometry& g : Geometries)
        if (g.dpi == dpi)
            return g;
    ADD_FAILURE() << "no geometry for " << dpi << " dpi";
    return Geometries[0];
}

SIZE OuterSize(const TForm1& form)
{
    RECT r{};
    GetWindowRect(form.Handle(), &r);
    return {r.right - r.left, r.bottom - r.top};
}

LOGFONTW Font(HWND control)
{
    LOGFONTW font{};
    GetObjectW(
        reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

std::string Show(const RECT& r)
{
    return std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top) + " at ("
        + std::to_string(r.left) + ", " + std::to_string(r.top) + ")";
}

// The setup screen's geometry at a density.
void ExpectSetupScreen(const TForm1& form, const Geometry& g)
{
    const SIZE outer = OuterSize(form);
    EXPECT_EQ(outer.cx, g.window.cx) << g.dpi << " dpi";
    EXPECT_EQ(outer.cy, g.window.cy) << g.dpi << " dpi";
    const RECT button = ControlBounds(form, "Button1");
    EXPECT_EQ(button.left, g.button1.left) << g.dpi << " dpi";
    EXPECT_EQ(button.top, g.button1.top) << g.dpi << " dpi";
    EXPECT_EQ(button.right, g.button1.right) << g.dpi << " dpi";
    EXPECT_EQ(button.bottom, g.button1.bottom) << g.dpi << " dpi";
    EXPECT_EQ(Font(Find(form, "Button1")).lfHeight, g.fontHeight) << g.dpi << " dpi";
    // The counters and labels stand where the form puts them, scaled.
    for (const std::string_view name : {"SpinEdit1", "SpinEdit2"}) {
        const kelmora::Bounds want = kelmora::ScaleToDpi(kelmora::FormControl(name).bounds, g.dpi);
        const RECT got = ControlBounds(form, name);
        EXPECT_EQ(got.left, want.left) << name;
        EXPECT_EQ(got.top, want.top) << name;
        EXPECT_EQ(got.right - got.left, want.width) << name;
        EXPECT_EQ(got.bottom - got.top, want.height) << name;
    }
    std::cout << g.dpi << " dpi: window " << outer.cx << "x" << outer.cy << ", Button1 "
              << Show(button) << ", font " << Font(Find(form, "Button1")).lfHeight << "\n";
}

// The grid screen's: the report area, the first cell and its neighbours.
void ExpectGridScreen(const TForm1& form, const Geometry& g)
{
    const RECT memo = ControlBounds(form, "Memo1");
    EXPECT_EQ(memo.left, g.memo.left) << g.dpi << " dpi";
    EXPECT_EQ(memo.top, g.memo.top) << g.dpi << " dpi";
    EXPECT_EQ(memo.right, g.memo.right) << g.dpi << " dpi";
    EXPECT_EQ(memo.bottom, g.memo.bottom) << g.dpi << " dpi";
    const RECT cell = ControlBounds(form, "Matrix11");
    EXPECT_EQ(cell.left, g.matrix11.left) << g.dpi << " dpi";
    EXPECT_EQ(cell.top, g.matrix11.top) << g.dpi << " dpi";
    EXPECT_EQ(cell.right, g.matrix11.right) << g.dpi << " dpi";
    EXPECT_EQ(cell.bottom, g.matrix11.bottom) << g.dpi << " dpi";
    // Neighbouring cells touch at every density.
    EXPECT_EQ(ControlBounds(form, "Matrix12").left, cell.right) << g.dpi << " dpi";
    // A cell holds a line of its font inside its border.
    HWND matrix11 = Find(form, "Matrix11");
    RECT client{};
    GetClientRect(matrix11, &client);
    auto* font = reinterpret_cast<HFONT>(SendMessageW(matrix11, WM_GETFONT, 0, 0));
    EXPECT_GE(client.bottom, kelmora::win32::LineHeight(font)) << g.dpi << " dpi";
    EXPECT_EQ(Font(matrix11).lfHeight, g.fontHeight) << g.dpi << " dpi";
    std::cout << g.dpi << " dpi: Memo1 " << Show(memo) << ", Matrix11 " << Show(cell)
              << ", Matrix12 at x " << ControlBounds(form, "Matrix12").left << "\n";
}

TEST(Dpi, TheWindowTakesTheDisplaysDensity)
{
    ShownForm shown;
    EXPECT_EQ(kelmora::win32::WindowDpi(shown.form.Handle()), SessionDpi());
}

// The real program lays its window out at the display's density. Wine gives
// a program without DPI awareness the display's density too, so the
// manifest's part in this is checked in the file (check_resources.sh).
TEST(Dpi, TheProgramsWindowHasTheDensitysBounds)
{
    const kelmora::testing::StartedProgram program(KELMORA_EXE);
    ASSERT_TRUE(program.Started())
        << "cannot start " << KELMORA_EXE << ": error " << program.StartError();
    const HWND window = program.WaitForWindow();
    EXPECT_NE(window, nullptr) << "no window within 30 seconds";
    if (window) {
        RECT r{};
        GetWindowRect(window, &r);
        const Geometry& g = At(SessionDpi());
        EXPECT_EQ(r.right - r.left, g.window.cx);
        EXPECT_EQ(r.bottom - r.top, g.window.cy);
        std::cout << "kelmora.exe at " << g.dpi << " dpi: window " << r.right - r.left << "x"
                  << r.bottom - r.top << "\n";
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    WaitForSingleObject(program.Process(), 30000);
}

TEST(Dpi, EveryPlaceAndTheFontScale)
{
    ShownForm shown;
    TForm1& form = shown.form;
    const Geometry& g = At(kelmora::win32::WindowDpi(form.Handle()));
    ExpectSetupScreen(form, g);
    CreateGrid(form, 2, 2);
    ExpectGridScreen(form, g);
}

bool InView(const TForm1& form, std::string_view name)
{
    RECT client{};
    GetClientRect(form.Handle(), &client);
    RECT cell{};
    GetWindowRect(Find(form, name), &cell);
    MapWindowPoints(nullptr, form.Handle(), reinterpret_cast<POINT*>(&cell), 2);
    return cell.left >= client.left && cell.top >= client.top && cell.right <= client.right
        && cell.bottom <= client.bottom;
}

// As at 96: a window smaller than its controls scrolls, the focus on a cell
// out of view brings it into view, and Tab round to the first cell brings
// that one back.
TEST(Dpi, TheClientAreaScrolls)
{
    ShownForm shown;
    TForm1& form = shown.form;
    const Geometry& g = At(kelmora::win32::WindowDpi(form.Handle()));
    CreateGrid(form, 10, 10);
    SetWindowPos(form.Handle(), nullptr, 0, 0, kelmora::ScaleToDpi(200, g.dpi),
        kelmora::ScaleToDpi(150, g.dpi), SWP_NOMOVE | SWP_NOZORDER);
    Pump(form);
    SetFocus(Find(form, "Matrix100"));
    Pump(form);
    EXPECT_GT(Offset(form).x, 0);
    EXPECT_GT(Offset(form).y, 0);
    const RECT place = ControlBounds(form, "Matrix100");
    EXPECT_EQ(place.left, g.matrix100.x);
    EXPECT_EQ(place.top, g.matrix100.y);
    EXPECT_TRUE(InView(form, "Matrix100"));
    for (int k = 0; k < 3; ++k)  // Button2, Memo1, Matrix11
        PressKey(form, VK_TAB);
    ASSERT_EQ(FocusName(form), "Matrix11");
    EXPECT_TRUE(InView(form, "Matrix11"));
    EXPECT_EQ(ControlBounds(form, "Matrix11").left, g.matrix11.left);
}

// The system's message when the window reaches a monitor of another density.
void MoveToDpi(TForm1& form, int dpi)
{
    RECT suggested{};
    GetWindowRect(form.Handle(), &suggested);
    const kelmora::Bounds b = kelmora::ScaleToDpi(kelmora::FormBounds, dpi);
    suggested.right = suggested.left + b.width;
    suggested.bottom = suggested.top + b.height;
    SendMessageW(
        form.Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    Pump(form);
}

class DpiChange : public ::testing::TestWithParam<int> { };

TEST_P(DpiChange, TheSetupScreenIsLaidAgain)
{
    ShownForm shown;
    TForm1& form = shown.form;
    const int home = kelmora::win32::WindowDpi(form.Handle());
    MoveToDpi(form, GetParam());
    ExpectSetupScreen(form, At(GetParam()));
    MoveToDpi(form, home);
    ExpectSetupScreen(form, At(home));
}

TEST_P(DpiChange, TheGridScreenIsLaidAgainFromAScrolledView)
{
    ShownForm shown;
    TForm1& form = shown.form;
    CreateGrid(form, 2, 2);
    const int home = kelmora::win32::WindowDpi(form.Handle());
    // A scrolled view goes home first; the focused cell stays in view.
    SetWindowPos(form.Handle(), nullptr, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER);
    Pump(form);
    SetFocus(Find(form, "Matrix20"));
    Pump(form);
    MoveToDpi(form, GetParam());
    EXPECT_EQ(Offset(form).x, 0);
    EXPECT_EQ(Offset(form).y, 0);
    ExpectGridScreen(form, At(GetParam()));
    MoveToDpi(form, home);
    ExpectGridScreen(form, At(home));
}

// A new font gives an edit its margins again; a cell keeps them off, or
// three digits no longer fit in it.
TEST_P(DpiChange, ThreeDigitsStayInView)
{
    ShownForm shown;
    TForm1& form = shown.form;
    CreateGrid(form, 2, 2);
    MoveToDpi(form, GetParam());
    HWND cell = Find(form, "Matrix11");
    EXPECT_EQ(SendMessageW(cell, EM_GETMARGINS, 0, 0), 0) << "margins left and right";
    for (const wchar_t* digits : ThreeDigitCases) {
        TypeInto(form, cell, digits);
        ExpectAllInView(cell, digits, std::to_string(GetParam()) + " dpi");
    }
}

std::string Name(const kelmora::CellId& cell) { return kelmora::CellName(cell); }

// Neighbouring cells touch at every density, with no gap and no overlap:
// each cell ends where the one below it and the one beside it begin, the
// supplies stand level with their rows, "Ввод" ends at the last cost
// column's right edge and the report area starts level with the first row.
void ExpectTenByTenTouch(const TForm1& form, int dpi)
{
    using kelmora::CostCell;
    for (int i = 1; i <= 10; ++i) {
        for (int j = 1; j <= 10; ++j) {
            const RECT cell = ControlBounds(form, Name(CostCell(i, j)));
            if (i < 10) {
                EXPECT_EQ(cell.bottom, ControlBounds(form, Name(CostCell(i + 1, j))).top)
                    << Name(CostCell(i, j)) << " at " << dpi << " dpi";
            }
            if (j < 10) {
                EXPECT_EQ(cell.right, ControlBounds(form, Name(CostCell(i, j + 1))).left)
                    << Name(CostCell(i, j)) << " at " << dpi << " dpi";
            }
        }
        const RECT supply = ControlBounds(form, Name(kelmora::SupplyCell(i)));
        const RECT row = ControlBounds(form, Name(CostCell(i, 1)));
        EXPECT_EQ(supply.top, row.top) << i << " at " << dpi << " dpi";
        EXPECT_EQ(supply.bottom, row.bottom) << i << " at " << dpi << " dpi";
    }
    for (int j = 1; j < 10; ++j)
        EXPECT_EQ(ControlBounds(form, Name(kelmora::DemandCell(j))).right,
            ControlBounds(form, Name(kelmora::DemandCell(j + 1))).left)
            << j << " at " << dpi << " dpi";
    const RECT first = ControlBounds(form, "Matrix11");
    EXPECT_EQ(first.top, kelmora::ScaleToDpi(kelmora::RowPitch, dpi));
    EXPECT_EQ(
        ControlBounds(form, "Button2").right, ControlBounds(form, Name(CostCell(10, 10))).right)
        << dpi << " dpi";
    EXPECT_EQ(ControlBounds(form, "Memo1").top, first.top) << dpi << " dpi";
}

TEST_P(DpiChange, TenByTenCellsTouch)
{
    ShownForm shown;
    TForm1& form = shown.form;
    CreateGrid(form, 10, 10);
    MoveToDpi(form, GetParam());
    ExpectTenByTenTouch(form, GetParam());
}

TEST(Dpi, TenByTenCellsTouchAtTheSessionsDensity)
{
    ShownForm shown;
    CreateGrid(shown.form, 10, 10);
    ExpectTenByTenTouch(shown.form, kelmora::win32::WindowDpi(shown.form.Handle()));
}

INSTANTIATE_TEST_SUITE_P(To, DpiChange, ::testing::Values(96, 120, 144, 192),
    [](const auto& row) { return std::to_string(row.param); });

}  // namespace
