"""Writes docs/screen-grid-web.png: the 2 by 2 example pressed once, in
headless Chromium, cut to the window.

usage: screenshot.py --page index.html --out docs/screen-grid-web.png
"""

import argparse
import base64
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from webdriver import Browser  # noqa: E402
from page_bench import example  # noqa: E402

parser = argparse.ArgumentParser()
parser.add_argument("--page", required=True)
parser.add_argument("--out", required=True)
options = parser.parse_args()
browser = Browser(width=700, height=600)
try:
    example(browser, pathlib.Path(options.page).resolve().as_uri())
    browser.click("#Button2")
    browser.click("#Matrix12")  # the focus in a cell, no caret on the report
    shot = browser.call("GET", f"/element/{browser.element('#Form1')}/screenshot")
    pathlib.Path(options.out).write_bytes(base64.b64decode(shot))
finally:
    browser.close()
