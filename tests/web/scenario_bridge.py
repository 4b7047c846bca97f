"""Runs the window scenarios' page driver (a node program) against the page
in a private headless Chromium: the program's commands, one line of JSON
each on a pipe of their own, are carried out through WebDriver and
answered on another (their two descriptors in KELMORA_PAGE_BRIDGE). The
program's output is its own; its exit status is the bridge's.

usage: scenario_bridge.py --page index.html -- node web_window_scenarios.js [gtest flags]

GTEST_FILTER is passed on as --gtest_filter: the program under node sees
Emscripten's environment, not the bridge's.
"""

import argparse
import json
import os
import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from webdriver import Browser  # noqa: E402

def strokes(items):
    """The program's strokes as Browser.keys takes them: a key by name, a
    text one character a stroke (so that no text reads as a key's name), a
    chord as a tuple."""
    out = []
    for kind, *keys in items:
        if kind == "key":
            out.append(keys[0])
        elif kind == "text":
            out.extend(keys[0])
        else:
            out.append(tuple(keys))
    return out


class Tabs:
    """The page's tab and the other one a case switches to, if it has."""

    def __init__(self, browser):
        self.page = browser.current_tab()
        self.other = None

    def away(self, browser):
        self.other = browser.new_tab()

    def back(self, browser):
        browser.to_tab(self.page)
        if self.other:
            browser.close_tab(self.other)
            self.other = None


def carry_out(browser, tabs, page, command):
    name, *args = command
    if name == "open":
        if tabs.other:  # a case that failed while away left it open
            tabs.back(browser)
        browser.open(page)
    elif name == "away":
        tabs.away(browser)
    elif name == "back":
        tabs.back(browser)
    elif name == "keys":
        browser.keys(*strokes(args))
    elif name == "click":
        browser.click(*args)
    elif name == "paste":
        browser.paste()
    elif name == "drop":
        browser.drop(*args)
    elif name == "wheel":
        browser.wheel(args[0], args[1])
    elif name == "name":
        return browser.name(args[0])
    elif name == "run":
        return browser.run(args[0], *args[1:])
    elif name == "run_async":
        return browser.run_async(args[0], *args[1:])
    else:
        raise RuntimeError(f"no command {name}")
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("program", nargs="+")
    options = parser.parse_args()
    page = pathlib.Path(options.page).resolve().as_uri()
    program = options.program
    if os.environ.get("GTEST_FILTER"):
        program = program + [f"--gtest_filter={os.environ['GTEST_FILTER']}"]
    browser = Browser()
    try:
        browser.grant_clipboard()
        tabs = Tabs(browser)
        commands_in, commands_out = os.pipe()
        answers_in, answers_out = os.pipe()
        child = subprocess.Popen(
            program, pass_fds=(commands_out, answers_in),
            env=dict(os.environ, KELMORA_PAGE_BRIDGE=f"{answers_in},{commands_out}"))
        # The child's ends are the child's alone: its exit ends the loop.
        os.close(commands_out)
        os.close(answers_in)
        with open(commands_in, "rb") as commands, open(answers_out, "wb") as answers:
            for line in commands:
                try:
                    answer = {"value": carry_out(browser, tabs, page, json.loads(line))}
                except Exception as e:  # the case that sent it fails with the reason
                    answer = {"error": f"{type(e).__name__}: {e}"}
                answers.write(json.dumps(answer).encode() + b"\n")
                answers.flush()
        status = child.wait()
    finally:
        browser.close()
    sys.exit(status)


if __name__ == "__main__":
    main()
