/*
 * Presses one window up to each checkpoint, measures memory, copying and further presses there,
 * and prints a table at the end. The front end stays behind ReportWindow, while the expected text
 * comes from running the core directly, so what the window shows is compared with an independently
 * built copy. One running press count links the checkpoints: timed presses add to the report as
 * well and count towards the next checkpoint.
 */
#include "bench/report_at_scale.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/bench_data.h"
#include "core/report_lines.h"
#include "core/solve.h"

namespace kelmora::bench {

namespace {

// Accepts 1 to 9999999. The limit of seven digits keeps atoi within int, and the digits-only test
// rules out signs and blanks.
bool ParseCount(const std::string& text, int& value)
{
    if (text.empty() || text.size() > 7
        || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::atoi(text.c_str());
    return value >= 1;
}

// Takes a copy because sorting reorders it. 3, 1, 2 gives 2; an even count averages the middle
// pair, so 1, 2, 3, 4 gives 2.5.
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Every report of `presses` presses, each on lines of its own.
std::string Expected(int presses)
{
    const std::string& one = OneReport();
    std::string text;
    text.reserve(static_cast<std::size_t>(presses) * (one.size() + 1));
    for (int k = 0; k < presses; ++k) {
        if (k > 0)
            text += '\n';
        text += one;
    }
    return text;
}

// The figures of one checkpoint, kept until the end so that printing does not fall between
// measurements.
struct Row {
    int presses = 0;
    double residentKiB = 0;
    double growthPerPress = 0;  // bytes
    double pressMs = 0;
    double clickMs = 0;
    double copyMs = 0;
};

}  // namespace

// Reads the arguments as name and value pairs. Options are written as they are parsed, so after a
// false return they may be partly changed.
bool ParseScaleOptions(
    const std::vector<std::string>& args, ScaleOptions& options, std::string& error)
{
    error.clear();
    for (std::size_t k = 0; k < args.size(); k += 2) {
        const std::string& name = args[k];
        if (name != "--presses" && name != "--copies" && name != "--checkpoints") {
            error = "unknown option " + name;
            return false;
        }
        if (k + 1 >= args.size()) {
            error = name + " needs a value";
            return false;
        }
        const std::string& value = args[k + 1];
        bool ok = true;
        if (name == "--presses") {
            ok = ParseCount(value, options.presses);
        } else if (name == "--copies") {
            ok = ParseCount(value, options.copies);
        } else {
            // A given list replaces the default checkpoints instead of extending them.
            options.checkpoints.clear();
            std::size_t start = 0;
            while (ok && start <= value.size()) {
                // Without a further comma the piece runs to the end of the value. For "1,1000" the
                // pieces start at 0 and 2, then start becomes 7, past the size of 6, and the loop
                // ends. A trailing comma leaves an empty last piece, which ParseCount refuses.
                const std::size_t comma = std::min(value.find(',', start), value.size());
                int n = 0;
                ok = ParseCount(value.substr(start, comma - start), n);
                options.checkpoints.push_back(n);
                start = comma + 1;
            }
        }
        if (!ok) {
            error = name + " takes whole numbers from 1 (comma-separated for --checkpoints), not '"
                + value + "'";
            return false;
        }
    }
    // Checked after all arguments are read, since --presses may follow --checkpoints. With 20
    // timed presses, 1,1000 passes but 1,10 does not: the window would already hold 21 reports.
    for (std::size_t k = 1; k < options.checkpoints.size(); ++k)
        if (options.checkpoints[k] < options.checkpoints[k - 1] + options.presses) {
            error = "each checkpoint must come after the previous one's timed presses";
            return false;
        }
    return true;
}

const std::string& OneReport()
{
    // Solved once, on the first call, and kept for the rest of the program.
    static const std::string text = [] {
        const testing::Problem problem = Balanced10();
        ProblemState state = testing::Make(problem);
        ReportLines lines;
        if (!SolveAndReport(state, problem.R(), problem.C(), lines).empty()) {
            std::fprintf(stderr, "the benchmark's problem is outside the walk's domain\n");
            std::exit(1);
        }
        return lines.Text();
    }();
    return text;
}

int RunReportAtScale(const char* title, ReportWindow& window, const ScaleOptions& options)
{
    const auto fail = [title](const char* what, int presses) {
        std::fprintf(stderr, "%s: %s after %d presses\n", title, what, presses);
        return 1;
    };
    std::vector<Row> rows;
    double lastKiB = window.ResidentKiB();
    int lastPresses = 0;
    int presses = 0;
    for (const int checkpoint : options.checkpoints) {
        // Only the difference is pressed: after checkpoint 1 and its 20 timed presses the count is
        // 21, so 979 more lead to 1000.
        while (presses < checkpoint) {
            window.Press();
            ++presses;
        }
        // Read before the benchmark builds its own copy of the text.
        Row row;
        row.presses = presses;
        row.residentKiB = window.ResidentKiB();
        const std::string expected = Expected(presses);
        if (window.ReportText() != expected)
            return fail("the report area does not hold every report", presses);
        // KiB to bytes, spread over the presses since the last reading: 1998 KiB more between
        // checkpoints 1 and 1000 is 2048 bytes for each of 999 presses. The first checkpoint is
        // measured against the window before any press.
        row.growthPerPress = (row.residentKiB - lastKiB) * 1024 / (presses - lastPresses);
        std::vector<double> copyMs;
        for (int k = 0; k < options.copies; ++k) {
            std::string copied;
            copyMs.push_back(window.SelectAllAndCopy(copied));
            if (copied != expected)
                return fail("the clipboard does not hold the whole report", presses);
        }
        row.copyMs = Median(copyMs);
        // This reading predates the copies and timed presses, so memory they leave resident counts
        // in the next row's growth.
        lastKiB = row.residentKiB;
        lastPresses = presses;
        std::vector<double> pressMs;
        std::vector<double> clickMs;
        for (int k = 0; k < options.presses; ++k) {
            const ReportWindow::PressMs ms = window.Press();
            ++presses;
            pressMs.push_back(ms.press);
            clickMs.push_back(ms.click);
        }
        row.pressMs = Median(pressMs);
        row.clickMs = Median(clickMs);
        rows.push_back(row);
    }
    // The last checkpoint's timed presses have no later checkpoint to verify them. The table is
    // printed only after this, so a failed run shows no figures.
    if (window.ReportText() != Expected(presses))
        return fail("the report area does not hold every report", presses);

    std::printf("%s: 10x10, %zu characters a report; at each checkpoint %d copies, then %d "
                "presses timed; medians\n",
        title, OneReport().size(), options.copies, options.presses);
    std::printf("%12s %14s %18s %10s %14s %14s\n", "after", "resident", "growth per press",
        "press ms", "of it click ms", "copy all ms");
    for (const Row& row : rows)
        std::printf("%12d %10.1f MiB %16.0f B %10.3f %14.3f %14.3f\n", row.presses,
            row.residentKiB / 1024, row.growthPerPress, row.pressMs, row.clickMs, row.copyMs);
    std::fflush(stdout);
    return 0;
}

}  // namespace kelmora::bench
