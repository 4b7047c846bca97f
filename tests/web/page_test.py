"""The page in headless Chromium: what only the page has, and what the
shared window scenarios (web_window_scenarios) do not cover yet, over the
desktop tests' own tables (printed by the case_tables program), with real
key and mouse events.

usage: page_test.py --page index.html --tables 'node;case_tables.js'
"""

import argparse
import json
import pathlib
import subprocess
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from webdriver import Browser  # noqa: E402

T = None  # the tables
B = None  # the browser
PAGE = None


def fresh():
    B.open(PAGE)


def js(script, *args):
    return B.run(script, *args)


def prop(id_, name):
    return js("return document.getElementById(arguments[0])[arguments[1]];", id_, name)


def focused():
    return js("return document.activeElement && document.activeElement.id;")


def place(id_):
    """The element's box in the client area's pixels; a hidden one's as set."""
    return js("const e = document.getElementById(arguments[0]);"
              "const b = e.closest('[hidden]');"
              "if (b) { const s = b.style; return [s.left, s.top, s.width, s.height].map(parseFloat); }"
              "const c = document.getElementById('ClientArea').getBoundingClientRect();"
              "const r = e.getBoundingClientRect();"
              "return [r.left - c.left, r.top - c.top, r.width, r.height];", id_)


def report_blocks():
    return js("return Array.from(document.querySelectorAll('#Memo1 > div > div'), d => d.textContent);")


def error_open():
    return js("return document.getElementById('ErrorBox').open;")


def error_text():
    return js("return document.querySelector('#ErrorBox p').textContent;")


def empty_counter(name):
    B.click("#" + name)
    B.keys(("Control", "a"), "Backspace")


def create_grid(rows, cols):
    for name, n in (("SpinEdit1", rows), ("SpinEdit2", cols)):
        empty_counter(name)
        B.keys(str(n))
    B.click("#Button1")


def type_cells(cells):
    for name, text in cells:
        B.click("#" + name)
        B.keys(("Control", "a"), "Delete", text)


def example_grid():
    fresh()
    create_grid(2, 2)
    type_cells(T["exampleCells"])


def press():
    B.click("#Button2")


def close_error():
    B.keys("Enter")


class StartScreen(unittest.TestCase):
    def test_caption_font_and_controls_as_the_form(self):
        fresh()
        self.assertEqual(js("return document.querySelector('#Form1 .caption').textContent;"),
                         T["caption"])
        self.assertEqual(js("return document.title;"), T["caption"])
        self.assertEqual(js("return document.documentElement.lang;"), "ru")
        self.assertEqual(js("return getComputedStyle(document.getElementById('Form1')).fontSize;"),
                         f"{T['fontPixels']}px")
        self.assertIn(T["fontName"], js(
            "return getComputedStyle(document.getElementById('Form1')).fontFamily;"))
        self.assertEqual(place("Form1")[2:], [float(v) for v in T["formSize"]])
        for name, left, top, width, height, caption, visible, spoken in T["controls"]:
            with self.subTest(name):
                box = place(name)
                self.assertEqual(box[:2], [left, top])
                self.assertEqual(box[3], height)
                if not name.startswith("Label"):  # a label is as wide as its caption
                    self.assertEqual(box[2], width)
                self.assertEqual(not js("return document.getElementById(arguments[0])"
                                        ".checkVisibility();", name), not visible)
                if caption:
                    self.assertEqual(prop(name, "textContent"), caption)
                if spoken:
                    self.assertEqual(js("return document.getElementById(arguments[0])"
                                        ".getAttribute('aria-label') || "
                                        "document.getElementById(arguments[0]).textContent;",
                                        name), spoken)

    def test_tab_goes_through_the_shown_controls_in_the_forms_order(self):
        fresh()
        shown = [c[0] for c in T["controls"] if c[6] and not c[0].startswith("Label")]
        visited = []
        for _ in shown:
            B.keys("Tab")
            visited.append(focused())
        self.assertEqual(visited, shown)


class Grid(unittest.TestCase):
    def test_sizes_and_places(self):
        for name, R, C, supply_x, demand_y, bx, by, mx, my in T["gridSize"]:
            with self.subTest(name):
                fresh()
                create_grid(R, C)
                self.assertEqual(js("return document.querySelectorAll('.cell').length;"),
                                 R * C + R + C)
                for i in range(1, R + 1):
                    self.assertEqual(place(f"Matrix0{i}")[:2], [supply_x, T["rowPitch"] * i])
                for j in range(1, C + 1):
                    self.assertEqual(place(f"Matrix{j}0")[:2],
                                     [T["cellWidth"] * j, demand_y])
                self.assertEqual(place("Button2")[:2], [bx, by])
                memo = next(c for c in T["controls"] if c[0] == "Memo1")
                self.assertEqual(place("Memo1"), [mx, my, memo[3], memo[4]])
                for hidden in ("SpinEdit1", "SpinEdit2", "Label1", "Label2", "Button1"):
                    self.assertFalse(js("return document.getElementById(arguments[0])"
                                        ".checkVisibility();", hidden))
                self.assertEqual(focused(), "Matrix11")
                # Three digits are seen whole in a cell.
                B.keys("999")
                self.assertLessEqual(prop("Matrix11", "scrollWidth"), prop("Matrix11", "clientWidth"))

    def test_tab_order_over_the_grid(self):
        fresh()
        create_grid(3, 2)
        expected = ["Memo1", "Matrix11", "Matrix21", "Matrix31", "Matrix12", "Matrix22",
                    "Matrix32", "Matrix01", "Matrix02", "Matrix03", "Matrix10", "Matrix20"]
        B.click("#Button2")
        close_error()
        self.assertEqual(focused(), "Button2")
        visited = []
        for _ in expected:
            B.keys("Tab")
            visited.append(focused())
        self.assertEqual(visited, expected)


class Runs(unittest.TestCase):
    def test_the_example_reports_byte_for_byte_on_every_press(self):
        example_grid()
        press()
        self.assertFalse(error_open())
        self.assertEqual(report_blocks(), [T["exampleReport"]])
        self.assertEqual(focused(), "Button2")  # Enter and Space on it press it
        B.keys("Enter", " ")
        self.assertEqual(report_blocks(), [T["exampleReport"]] * 3)
        self.assertEqual(prop("Memo1", "innerText"), "\n".join([T["exampleReport"]] * 3))

    def test_the_report_is_read_only_selectable_and_copyable(self):
        example_grid()
        press()
        B.grant_clipboard()
        B.click("#Memo1")
        B.keys("x", "Backspace", ("Control", "a"))
        B.copy()
        self.assertEqual(report_blocks(), [T["exampleReport"]])
        self.assertEqual(js("return getSelection().toString();"), T["exampleReport"])
        copied = B.run_async("navigator.clipboard.readText().then(arguments[0], "
                             "e => arguments[0]('failed: ' + e));")
        self.assertEqual(copied, T["exampleReport"])

    def test_empty_cells_show_the_error_and_append_nothing(self):
        for name, cell, refill in T["emptyCell"]:
            with self.subTest(name):
                example_grid()
                press()
                type_cells([(cell, "")])
                press()
                self.assertTrue(error_open())
                self.assertEqual(error_text(), T["emptyCellError"])
                close_error()
                self.assertFalse(error_open())
                self.assertEqual(focused(), "Button2")
                self.assertEqual(report_blocks(), [T["exampleReport"]])
                type_cells([(cell, refill)])
                press()
                self.assertEqual(report_blocks(), [T["exampleReport"]] * 2)

    def test_domain_errors(self):
        for name, cells, error in T["domain"]:
            with self.subTest(name):
                fresh()
                create_grid(2, 2)
                type_cells(cells)
                press()
                self.assertTrue(error_open())
                self.assertEqual(error_text(), error)
                B.click("#ErrorBoxOK")
                self.assertFalse(error_open())
                self.assertEqual(report_blocks(), [])
                type_cells(T["exampleCells"])
                press()
                self.assertEqual(report_blocks(), [T["exampleReport"]])


class CellEditing(unittest.TestCase):
    def place_x(self, place):
        # Where a drop at the place lands: its left edge, at the cell's
        # text start plus as many digit widths.
        return js("const e = document.getElementById('Matrix11'); const s = getComputedStyle(e);"
                  "const c = document.createElement('canvas').getContext('2d'); c.font = s.font;"
                  "const r = e.getBoundingClientRect();"
                  "return r.left + parseFloat(s.borderLeftWidth) + parseFloat(s.paddingLeft)"
                  " + arguments[0] * c.measureText('0').width;", place)

    def test_strokes(self):
        B.grant_clipboard()
        for name, strokes, shown, error, report in T["cellEdit"]:
            # A text set whole or put in by another program (a window
            # message, an accessibility tool) has no way into a page but
            # the page's own script.
            if any(key in ("SetText", "Replace") for key, _, _ in strokes):
                continue
            with self.subTest(name):
                example_grid()
                type_cells([("Matrix11", "")])
                B.click("#Matrix2 0".replace(" ", ""))
                B.click("#Matrix11", 4, 10)
                for key, text, at in strokes:
                    if key == "Type":
                        B.keys(text)
                    elif key == "Paste":
                        B.run_async("navigator.clipboard.writeText(arguments[0]).then("
                                    "() => arguments[1](), e => arguments[1](String(e)));", text)
                        B.paste()
                    elif key == "Drop":
                        r = B.rect("#Matrix11")
                        x = min(self.place_x(at), r["x"] + r["width"] - 3)  # inside the frame
                        B.drop(x, r["y"] + r["height"] / 2, text)
                    elif key == "SelectAll":
                        B.keys(("Control", "a"))
                    else:
                        B.keys({"Left": "ArrowLeft", "Right": "ArrowRight"}.get(key, key))
                B.keys("Tab")
                self.assertEqual(prop("Matrix11", "value").rstrip(" "), shown)
                press()
                if error:
                    self.assertTrue(error_open())
                    self.assertEqual(error_text(), error)
                    self.assertEqual(report_blocks(), [])
                else:
                    self.assertFalse(error_open())
                    self.assertEqual(report_blocks(), [report])


def main():
    global T, B, PAGE
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--tables", required=True)
    parser.add_argument("unittest_args", nargs="*")
    options = parser.parse_args()
    PAGE = pathlib.Path(options.page).resolve().as_uri()
    T = json.loads(subprocess.run(options.tables.split(";"), check=True,
                                  capture_output=True, text=True).stdout)
    B = Browser()
    try:
        program = unittest.main(argv=[sys.argv[0], "-v"] + options.unittest_args, exit=False)
    finally:
        B.close()
    sys.exit(0 if program.result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
