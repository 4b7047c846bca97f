"""The page's figures in headless Chromium (a benchmark, not a test):
its size, navigation to first paint beside a page with one label, the
press after 1, 1,000 and 10,000 reports, and memory per press.

usage: page_bench.py --page index.html [--runs N]
"""

import argparse
import pathlib
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from webdriver import Browser  # noqa: E402

ONE_LABEL = """<!DOCTYPE html><html lang="ru"><head><meta charset="utf-8"><title>Kelmora</title>
</head><body><label style="font: 11px sans-serif">Строки</label></body></html>"""

# The first contentful paint, waited for: the driver returns at the load.
FIRST_PAINT = ("const done = arguments[0];"
               "new PerformanceObserver(list => { for (const e of list.getEntries())"
               " if (e.name === 'first-contentful-paint') done(e.startTime); })"
               ".observe({type: 'paint', buffered: true});")

# Presses made in the page (the button's own click, no driver round trip
# between them), each followed by the layout the next frame would need.
PRESSES = """
const button = document.getElementById('Button2'), memo = document.getElementById('Memo1');
const times = [];
for (let k = 0; k < arguments[0]; ++k) {
    const t0 = performance.now();
    button.click();
    memo.scrollHeight;
    times.push(performance.now() - t0);
}
times.sort((a, b) => a - b);
return times[Math.floor(times.length / 2)];
"""


def first_paint(browser, url, runs):
    times = []
    for _ in range(runs):
        browser.open(url)
        times.append(browser.run_async(FIRST_PAINT))
    return statistics.median(times)


def example(browser, url):
    browser.open(url)
    browser.click("#Button1")
    for name, text in (("Matrix11", "1"), ("Matrix12", "2"), ("Matrix21", "3"), ("Matrix22", "4"),
                       ("Matrix01", "30"), ("Matrix02", "20"), ("Matrix10", "25"),
                       ("Matrix20", "25")):
        browser.click("#" + name)
        browser.keys(text)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--runs", type=int, default=15)
    options = parser.parse_args()
    page = pathlib.Path(options.page).resolve()
    sizes = {f.name: f.stat().st_size for f in sorted(page.parent.iterdir()) if f.is_file()}
    print(f"page size: {sum(sizes.values())} bytes ({sum(sizes.values()) / 1024:.1f} KiB): "
          + ", ".join(f"{n} {s}" for n, s in sizes.items()))

    browser = Browser()
    try:
        with tempfile.TemporaryDirectory(prefix="kelmora-bench-") as folder:
            label = pathlib.Path(folder) / "label.html"
            label.write_text(ONE_LABEL, encoding="utf-8")
            fp_page = first_paint(browser, page.as_uri(), options.runs)
            fp_label = first_paint(browser, label.as_uri(), options.runs)
        print(f"navigation to first paint (median of {options.runs}): page {fp_page:.1f} ms, "
              f"one label {fp_label:.1f} ms, ratio {fp_page / fp_label:.2f}")

        example(browser, page.as_uri())
        done = 0
        for reports in (1, 1000, 10000):
            # The presses that bring the report to `reports`, then the
            # measured ones.
            if reports - done > 0:
                browser.run(PRESSES, reports - done)
            done = reports
            median = browser.run(PRESSES, 50)
            done += 50
            print(f"press after {reports} reports: {median * 1000:.0f} us (median of 50)")

        browser.cdp("HeapProfiler.collectGarbage")
        heap0 = browser.cdp("Runtime.getHeapUsage")["usedSize"]
        nodes0 = browser.cdp("Memory.getDOMCounters")["nodes"]
        browser.run(PRESSES, 1000)
        browser.cdp("HeapProfiler.collectGarbage")
        heap1 = browser.cdp("Runtime.getHeapUsage")["usedSize"]
        nodes1 = browser.cdp("Memory.getDOMCounters")["nodes"]
        print(f"memory per press (1000 presses): JavaScript heap {(heap1 - heap0) / 1000:.0f} bytes,"
              f" DOM nodes {(nodes1 - nodes0) / 1000:.2f}")
    finally:
        browser.close()


if __name__ == "__main__":
    main()
