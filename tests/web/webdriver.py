"""A private headless Chromium driven through chromedriver's WebDriver API.

Standard library only. Chromium runs with its own profile, home and caches
in a temporary folder that is removed afterwards: a test writes nothing
outside it. Keys and the mouse go through WebDriver's actions, which
chromedriver turns into the browser's own input events; a drop goes through
the DevTools protocol's drag events.
"""

import json
import os
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.request

ELEMENT = "element-6066-11e4-a52e-4f735466cecf"

# WebDriver's code points for the keys that have no character.
KEYS = {
    "Backspace": "\ue003", "Tab": "\ue004", "Enter": "\ue007", "Shift": "\ue008",
    "Control": "\ue009", "Escape": "\ue00c", "End": "\ue010", "Home": "\ue011",
    "ArrowLeft": "\ue012", "ArrowUp": "\ue013", "ArrowRight": "\ue014",
    "ArrowDown": "\ue015", "Delete": "\ue017", "PageUp": "\ue00e", "PageDown": "\ue00f",
    "Insert": "\ue016",
}


def _free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Browser:
    def __init__(self, chromium="/usr/bin/chromium", driver="/usr/bin/chromedriver",
                 width=800, height=600):
        self.home = tempfile.mkdtemp(prefix="kelmora-web-")
        env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=self.home,
                   XDG_CACHE_HOME=self.home, TMPDIR=self.home)
        port = _free_port()
        self.base = f"http://127.0.0.1:{port}"
        self.driver = subprocess.Popen(
            [driver, f"--port={port}"], env=env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._wait_ready()
        args = ["--headless", "--disable-gpu", "--no-first-run",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", f"--user-data-dir={self.home}/profile",
                f"--window-size={width},{height}", "--lang=ru",
                # A key's scroll lands at once rather than over the frames
                # after it: a read after the key sees where it went.
                "--disable-smooth-scrolling"]
        if os.geteuid() == 0:
            args.append("--no-sandbox")  # Chromium refuses its sandbox to root
        caps = {"capabilities": {"alwaysMatch": {
            "browserName": "chrome",
            "goog:chromeOptions": {"binary": chromium, "args": args}}}}
        self.session = self._call("POST", "/session", caps)["sessionId"]

    def _wait_ready(self):
        # chromedriver answers once it listens; until then the connection is
        # refused. A dead driver ends the wait.
        while self.driver.poll() is None:
            try:
                with urllib.request.urlopen(self.base + "/status", timeout=5) as r:
                    if json.load(r)["value"].get("ready"):
                        return
            except (urllib.error.URLError, ConnectionError):
                time.sleep(0.05)
        raise RuntimeError("chromedriver ended before it was ready")

    def _call(self, method, path, body=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=120) as r:
                return json.load(r)["value"]
        except urllib.error.HTTPError as e:
            raise RuntimeError(f"{method} {path}: {e.read().decode()}") from None

    def call(self, method, path, body=None):
        return self._call(method, f"/session/{self.session}{path}", body)

    def close(self):
        try:
            self._call("DELETE", f"/session/{self.session}")
        finally:
            self.driver.terminate()
            self.driver.wait()
            shutil.rmtree(self.home, ignore_errors=True)

    # The page.
    def open(self, url):
        self.call("POST", "/url", {"url": url})

    def run(self, script, *args):
        return self.call("POST", "/execute/sync", {"script": script, "args": list(args)})

    def grant_clipboard(self):
        """Reading and writing the clipboard from script, for every page: the
        permission a user gives once in the profile."""
        self.cdp("Browser.grantPermissions",
                 permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])

    # The tabs. chromedriver brings the tab it switches to to the front, as a
    # user's click on it does: the tab left loses the focus.
    def new_tab(self):
        """Opens another tab and goes to it; its handle."""
        handle = self.call("POST", "/window/new", {"type": "tab"})["handle"]
        self.call("POST", "/window", {"handle": handle})
        return handle

    def to_tab(self, handle):
        self.call("POST", "/window", {"handle": handle})

    def close_tab(self, handle):
        """Closes the tab without going to it (the handle is its target)."""
        self.cdp("Target.closeTarget", targetId=handle)

    def current_tab(self):
        return self.call("GET", "/window")

    def run_async(self, script, *args):
        return self.call("POST", "/execute/async", {"script": script, "args": list(args)})

    def cdp(self, cmd, **params):
        return self.call("POST", "/goog/cdp/execute", {"cmd": cmd, "params": params})

    def element(self, css):
        return self.call("POST", "/element", {"using": "css selector", "value": css})[ELEMENT]

    def screenshot(self):
        return self.call("GET", "/screenshot")

    # Input.
    def keys(self, *strokes):
        """Each stroke is a key name of KEYS, a text typed a key a character,
        or a tuple of keys held together (("Control", "a"))."""
        actions = []
        for stroke in strokes:
            if isinstance(stroke, tuple):
                codes = [KEYS.get(k, k) for k in stroke]
                actions += [{"type": "keyDown", "value": c} for c in codes]
                actions += [{"type": "keyUp", "value": c} for c in reversed(codes)]
            elif stroke in KEYS:
                actions += [{"type": "keyDown", "value": KEYS[stroke]},
                            {"type": "keyUp", "value": KEYS[stroke]}]
            else:
                for ch in stroke:
                    actions += [{"type": "keyDown", "value": ch}, {"type": "keyUp", "value": ch}]
        if actions:
            self.call("POST", "/actions",
                      {"actions": [{"type": "key", "id": "keyboard", "actions": actions}]})
            self.call("DELETE", "/actions")

    def paste(self):
        """Ctrl+V. WebDriver's keys reach the page but not the editing
        command the browser's own window binds to them on Linux: the key
        event carries it, as Chromium's window sends it."""
        for kind in ("keyDown", "keyUp"):
            self.cdp("Input.dispatchKeyEvent", type=kind, key="v", code="KeyV", modifiers=2,
                     windowsVirtualKeyCode=86, commands=["paste"] if kind == "keyDown" else [])

    def copy(self):
        """Ctrl+C, with its editing command as paste() has."""
        for kind in ("keyDown", "keyUp"):
            self.cdp("Input.dispatchKeyEvent", type=kind, key="c", code="KeyC", modifiers=2,
                     windowsVirtualKeyCode=67, commands=["copy"] if kind == "keyDown" else [])

    def click(self, css, x=None, y=None):
        """A left click at the element's centre, or at (x, y) from its top left."""
        origin = {ELEMENT: self.element(css)}
        if x is not None:
            rect = self.rect(css)
            dx, dy = x - rect["width"] / 2, y - rect["height"] / 2
        else:
            dx = dy = 0
        self.call("POST", "/actions", {"actions": [{
            "type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
            "actions": [{"type": "pointerMove", "origin": origin, "x": int(dx), "y": int(dy)},
                        {"type": "pointerDown", "button": 0},
                        {"type": "pointerUp", "button": 0}]}]})
        self.call("DELETE", "/actions")

    def wheel(self, css, delta_y):
        self.call("POST", "/actions", {"actions": [{
            "type": "wheel", "id": "wheel",
            "actions": [{"type": "scroll", "origin": {ELEMENT: self.element(css)},
                         "x": 0, "y": 0, "deltaX": 0, "deltaY": delta_y}]}]})
        self.call("DELETE", "/actions")

    def drop(self, x, y, text):
        """Text dragged in from outside the page and dropped at (x, y)."""
        data = {"items": [{"mimeType": "text/plain", "data": text}], "dragOperationsMask": 1}
        for kind in ("dragEnter", "dragOver", "drop"):
            self.cdp("Input.dispatchDragEvent", type=kind, x=x, y=y, data=data)

    def name(self, css):
        """The element's name in Chromium's accessibility tree."""
        return self.call("GET", f"/element/{self.element(css)}/computedlabel")

    def rect(self, css):
        return self.run("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                        "return {x: r.x, y: r.y, width: r.width, height: r.height};", css)
