"""The page in headless Chromium: what only the page has, and what the
shared window scenarios (web_window_scenarios) do not cover yet, over the
desktop tests' own tables (printed by the case_tables program), with real
key and mouse events; what a screen reader is given; the page zoomed.

usage: page_test.py --page index.html --tables 'node;case_tables.js'
                    [--shots folder]
--shots keeps the screenshots the zoom test takes.
"""

import argparse
import base64
import json
import pathlib
import subprocess
import sys
import unittest

# The modules beside this one are imported without leaving their bytecode
# in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).parent))
from ax_tree import Tree  # noqa: E402
from png import Image  # noqa: E402
from webdriver import Browser  # noqa: E402

T = None  # the tables
B = None  # the browser
PAGE = None
SHOTS = None  # where the zoom test keeps its screenshots, if anywhere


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
        tree = Tree(B)
        for name, left, top, width, height, caption, visible, spoken, _ in T["controls"]:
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
                if spoken and visible:
                    self.assertEqual(tree.of(name).name, spoken)

    def test_tab_goes_through_the_shown_controls_in_the_forms_order(self):
        fresh()
        shown = [c[0] for c in T["controls"] if c[6] and not c[0].startswith("Label")]
        visited = []
        for _ in shown:
            B.keys("Tab")
            visited.append(focused())
        self.assertEqual(visited, shown)

    def test_a_click_on_a_label_does_not_focus_its_counter(self):
        fresh()
        for label, counter, other in (("Label1", "SpinEdit1", "SpinEdit2"),
                                      ("Label2", "SpinEdit2", "SpinEdit1")):
            with self.subTest(label):
                B.click("#" + other)
                B.click("#" + label)
                self.assertNotEqual(focused(), counter)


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


class Accessibility(unittest.TestCase):
    """What a screen reader is given, from Chromium's own accessibility tree:
    each control with the role and the name the desktop windows speak."""

    def assert_sound(self, tree):
        for node in tree.exposed():
            if node.props.get("focusable"):
                self.assertTrue(node.name.strip(), f"{node} takes the focus unnamed")

    def assert_hidden(self, tree, names):
        for name in names:
            self.assertIsNone(tree.of(name), f"#{name} is hidden but spoken")

    def assert_control(self, tree, name, kind, spoken, caption):
        node = tree.of(name)
        self.assertIsNotNone(node, f"#{name} is not spoken")
        if kind == "Label":  # static text, read by its caption
            self.assertEqual((node.role, node.text()), ("LabelText", [caption]))
            return
        self.assertEqual(node.name, spoken)
        self.assertTrue(node.props.get("focusable"))
        if kind == "Counter":
            self.assertEqual(node.role, "spinbutton")
            self.assertEqual(node.props.get("valuetext"), prop(name, "value"))
            self.assertEqual(node.props.get("editable"), "plaintext")
        elif kind == "Button":
            self.assertEqual(node.role, "button")
        elif kind == "Report":
            self.assertEqual(node.role, "textbox")
            self.assertEqual((node.props.get("multiline"), node.props.get("readonly")),
                             (True, True))
        elif kind == "Cell":
            self.assertEqual(node.role, "textbox")
            self.assertEqual((node.props.get("multiline"), node.props.get("readonly")),
                             (False, False))
            self.assertEqual(node.value, prop(name, "value"))
        else:
            self.fail(f"no role known for a {kind}")

    def test_start_screen(self):
        fresh()
        tree = Tree(B)
        for name, *_, caption, visible, spoken, kind in T["controls"]:
            with self.subTest(name):
                if visible:
                    self.assert_control(tree, name, kind, spoken, caption)
                else:
                    self.assert_hidden(tree, [name])
        self.assert_sound(tree)

    def test_grid_screens_after_create(self):
        controls = {c[0]: c for c in T["controls"]}
        for grid in T["gridScreens"]:
            with self.subTest(f"{grid['R']} by {grid['C']}"):
                fresh()
                create_grid(grid["R"], grid["C"])
                tree = Tree(B)
                for name, _, _, spoken in grid["cells"]:
                    self.assert_control(tree, name, "Cell", spoken, "")
                for name in ("Button2", "Memo1"):
                    *_, caption, _, spoken, kind = controls[name]
                    self.assert_control(tree, name, kind, spoken, caption)
                self.assert_hidden(tree, ("SpinEdit1", "SpinEdit2", "Label1", "Label2", "Button1"))
                self.assertTrue(tree.of(grid["cells"][0][0]).props.get("focused"))
                self.assert_sound(tree)

    def test_the_report_is_read_as_its_text_after_a_press(self):
        example_grid()
        press()
        press()
        tree = Tree(B)
        memo = next(c for c in T["controls"] if c[0] == "Memo1")
        self.assert_control(tree, "Memo1", "Report", memo[7], "")
        self.assertEqual(tree.of("Memo1").text(), [T["exampleReport"]] * 2)
        self.assertTrue(tree.of("Button2").props.get("focused"))
        for name, _ in T["exampleCells"]:
            self.assertEqual(tree.of(name).value, prop(name, "value"))
        self.assert_sound(tree)

    def test_the_error_box_is_a_modal_dialog_with_its_text_and_ok(self):
        fresh()
        create_grid(2, 2)
        press()
        tree = Tree(B)
        box = tree.of("ErrorBox")
        self.assertIsNotNone(box, "the error box is not spoken")
        self.assertEqual((box.role, box.props.get("modal")), ("dialog", True))
        self.assertEqual(box.name, T["caption"])
        self.assertEqual(box.description, T["emptyCellError"])
        self.assertEqual(box.text(), [T["emptyCellError"], "OK"])
        ok = tree.of("ErrorBoxOK")
        self.assertEqual((ok.role, ok.name, ok.props.get("focused")), ("button", "OK", True))
        # Modal: the window behind it is out of a screen reader's reach.
        inside = {id(n) for n in box.descendants()} | {id(box)}
        self.assertEqual([n for n in tree.exposed()
                          if id(n) not in inside and n.role != "RootWebArea"], [])
        self.assert_sound(tree)
        close_error()
        tree = Tree(B)
        self.assertIsNone(tree.of("ErrorBox"))
        self.assertTrue(tree.of("Button2").props.get("focused"))


# The browser's window in device pixels. Chromium zooms a page by the device
# scale factor it lays the page out with: the page sees devicePixelRatio
# grow and its viewport shrink in CSS pixels, and draws its text and frames
# at the window's own pixels. Emulating that factor with the window's
# viewport divided by it is the browser's zoom; CSS zoom would leave
# devicePixelRatio at 1 and scale the page's layout instead.
WINDOW = (1200, 900)
ZOOMS = (1, 1.5, 2)
PAGE_MARGIN = 8  # the body's, where the window stands in the page

SHOWN_CONTROLS = """
const controls = [];
for (const e of document.getElementById('ClientArea').children) {
    if (!e.checkVisibility()) continue;
    const text = e.querySelector('input') || e;  // a counter's field
    const r = e.getBoundingClientRect();
    const c = document.getElementById('ClientArea').getBoundingClientRect();
    controls.push({name: text.id, box: [r.left - c.left, r.top - c.top, r.width, r.height],
                   multiLine: e.classList.contains('report'),
                   scroll: [text.scrollWidth, text.clientWidth, text.scrollHeight, text.clientHeight]});
}
return controls;
"""

# Whatever draws an element off the pixel grid or resamples it: a transform
# that scales, rotates or moves it by part of a pixel, a zoom, a filter.
OFF_GRID = """
const found = [];
const whole = v => Math.abs(v - Math.round(v)) < 1e-6;
for (const e of document.querySelectorAll('*')) {
    const s = getComputedStyle(e);
    const what = e.id || e.tagName;
    if (s.transform !== 'none') {
        const m = new DOMMatrixReadOnly(s.transform);
        if (!m.is2D || m.a !== 1 || m.b !== 0 || m.c !== 0 || m.d !== 1 || !whole(m.e) || !whole(m.f))
            found.push(what + ': transform ' + s.transform);
    }
    for (const p of ['scale', 'rotate', 'translate', 'filter', 'backdropFilter'])
        if (s[p] !== 'none' && !(p === 'translate' && s[p].split(' ').every(v => whole(parseFloat(v)))))
            found.push(what + ': ' + p + ' ' + s[p]);
    if (s.zoom !== '1') found.push(what + ': zoom ' + s.zoom);
}
return found;
"""


def zoom(factor):
    B.cdp("Emulation.setDeviceMetricsOverride", width=round(WINDOW[0] / factor),
          height=round(WINDOW[1] / factor), deviceScaleFactor=factor, mobile=False)


def start_places():
    return {c[0]: c[1:5] for c in T["controls"] if c[6]}


def grid_places(grid):
    controls = {c[0]: c for c in T["controls"]}
    places = {name: [x, y, T["cellWidth"], T["rowPitch"]] for name, x, y, _ in grid["cells"]}
    places["Button2"] = grid["button"] + controls["Button2"][3:5]
    places["Memo1"] = grid["memo"] + controls["Memo1"][3:5]
    return places


class Zoom(unittest.TestCase):
    """The page at the browser's zoom of 100, 150 and 200 per cent: the
    controls apart, their texts whole, at the form's places, and drawn
    sharp at the window's pixels."""

    def tearDown(self):
        B.cdp("Emulation.clearDeviceMetricsOverride")

    def assert_screen(self, factor, screen, places):
        self.assertEqual(js("return devicePixelRatio;"), factor)
        controls = js(SHOWN_CONTROLS)
        self.assertEqual(sorted(c["name"] for c in controls), sorted(places))
        for c in controls:
            left, top, width, height = places[c["name"]]
            box = c["box"]
            if c["name"].startswith("Label"):  # a label is as wide as its caption
                box, width = box[:2] + box[3:], None
                self.assertEqual(box, [left, top, height], c["name"])
            else:
                self.assertEqual(box, [left, top, width, height], c["name"])
            if not c["multiLine"]:
                scroll_width, client_width, scroll_height, client_height = c["scroll"]
                self.assertLessEqual(scroll_width, client_width, f"{c['name']}'s text is cut")
                self.assertLessEqual(scroll_height, client_height, f"{c['name']}'s text is cut")
        for i, a in enumerate(controls):
            for b in controls[i + 1:]:
                (ax, ay, aw, ah), (bx, by, bw, bh) = a["box"], b["box"]
                apart = ax + aw <= bx or bx + bw <= ax or ay + ah <= by or by + bh <= ay
                self.assertTrue(apart, f"{a['name']} {a['box']} overlaps {b['name']} {b['box']}")
        self.assertEqual(js(OFF_GRID), [])
        shot = base64.b64decode(B.cdp("Page.captureScreenshot", format="png")["data"])
        if SHOTS:
            (SHOTS / f"zoom-{round(factor * 100)}-{screen}.png").write_bytes(shot)
        self.assert_sharp_frame(Image(shot), factor)

    def assert_error_box(self, factor):
        """The error box in the window's view, its text and OK inside it, apart
        and whole."""
        box, parts, view = js(
            "const box = e => { const r = e.getBoundingClientRect();"
            "  return [r.left, r.top, r.right, r.bottom]; };"
            "const fit = e => [e.scrollWidth, e.clientWidth, e.scrollHeight, e.clientHeight];"
            "const ids = ['ErrorBoxText', 'ErrorBoxOK'];"
            "return [box(document.getElementById('ErrorBox')),"
            "        ids.map(i => [i, box(document.getElementById(i)), fit(document.getElementById(i))]),"
            "        [innerWidth, innerHeight]];")
        self.assertTrue(0 <= box[0] and 0 <= box[1] and box[2] <= view[0] and box[3] <= view[1],
                        f"the error box {box} is out of the view {view}")
        for name, (left, top, right, bottom), (sw, cw, sh, ch) in parts:
            self.assertTrue(box[0] <= left and box[1] <= top and right <= box[2] and bottom <= box[3],
                            f"{name} {[left, top, right, bottom]} is out of the error box {box}")
            self.assertLessEqual(sw, cw, f"{name}'s text is cut")
            self.assertLessEqual(sh, ch, f"{name}'s text is cut")
        (_, text, _), (_, ok, _) = parts
        self.assertLessEqual(text[3], ok[1], "the error box's text runs into OK")
        self.assertEqual(js(OFF_GRID), [])
        shot = base64.b64decode(B.cdp("Page.captureScreenshot", format="png")["data"])
        if SHOTS:
            (SHOTS / f"zoom-{round(factor * 100)}-error.png").write_bytes(shot)

    def assert_sharp_frame(self, image, factor):
        """The window's frame, 2 pixels of the form, is 2 of the zoom's on each
        side, every one of them the frame's colour: none a blend of it with
        the page's colour outside or the window's inside."""
        self.assertEqual((image.width, image.height), WINDOW)
        width, height = T["formSize"]
        frame = round(2 * factor)
        left, top = round(PAGE_MARGIN * factor), round(PAGE_MARGIN * factor)
        right, bottom = round((PAGE_MARGIN + width) * factor), round((PAGE_MARGIN + height) * factor)
        middle_x, middle_y = (left + right) // 2, (top + bottom) // 2
        page = image.pixel(0, image.height - 1)
        edges = {
            "left": [image.pixel(x, middle_y) for x in range(left - 1, left + frame + 1)],
            "top": [image.pixel(middle_x, y) for y in range(top - 1, top + frame + 1)],
            "right": [image.pixel(x, middle_y) for x in range(right, right - frame - 2, -1)],
            "bottom": [image.pixel(middle_x, y) for y in range(bottom, bottom - frame - 2, -1)],
        }
        for edge, run in edges.items():
            outside, frame_run, inside = run[0], run[1:-1], run[-1]
            with self.subTest(edge=edge):
                self.assertEqual(outside, page)
                self.assertEqual(len(set(frame_run)), 1, f"the frame is blurred: {run}")
                self.assertNotIn(frame_run[0], (page, inside), f"no sharp frame: {run}")

    def test_controls_apart_whole_in_place_and_sharp(self):
        grid = T["gridScreens"][0]
        for factor in ZOOMS:
            with self.subTest(zoom=factor):
                zoom(factor)
                fresh()
                self.assert_screen(factor, "start", start_places())
                B.click("#Button1")
                type_cells([(name, "999") for name, *_ in grid["cells"]])
                press()
                self.assertFalse(error_open())
                self.assert_screen(factor, "report", grid_places(grid))
                type_cells([(grid["cells"][0][0], "")])
                press()
                self.assertTrue(error_open())
                self.assert_error_box(factor)
                close_error()


def main():
    global T, B, PAGE, SHOTS
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--tables", required=True)
    parser.add_argument("--shots", type=pathlib.Path)
    parser.add_argument("unittest_args", nargs="*")
    options = parser.parse_args()
    PAGE = pathlib.Path(options.page).resolve().as_uri()
    SHOTS = options.shots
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
