#pragma once
// The report at scale, the same on both front ends: "Ввод" on a filled
// 10 by 10 grid pressed again and again in one window. At each checkpoint N
// (after N presses) the report area must hold every report so far, and the
// benchmark reports the resident size, its growth per press since the
// previous checkpoint, select all and copy (the copied text must be the whole
// report), then the next presses timed: the press until painted and, of it,
// the click handler alone. Times are medians.
//
// usage: <program> [--checkpoints 1,1000,10000] [--presses 20] [--copies 3]

#include <string>
#include <vector>

namespace kelmora::bench {

struct ScaleOptions {
    std::vector<int> checkpoints{
        1, 1000, 10000};  // increasing, each after the last's timed presses
    int presses = 20;  // timed after each checkpoint
    int copies = 3;  // timed at each checkpoint
};

// Parses the arguments after the program's name; false with a message in
// `error` when they are not the usage above.
bool ParseScaleOptions(
    const std::vector<std::string>& args, ScaleOptions& options, std::string& error);

// The window under test, as each front end drives it. Texts are UTF-8 with
// '\n' line ends, whatever the front end keeps.
class ReportWindow {
public:
    virtual ~ReportWindow() = default;

    struct PressMs {
        double press = 0;  // Button2Click until the window has painted
        double click = 0;  // Button2Click alone
    };
    virtual PressMs Press() = 0;
    // Select all and copy until painted; `copied` is the clipboard's text.
    virtual double SelectAllAndCopy(std::string& copied) = 0;
    virtual std::string ReportText() = 0;
    virtual double ResidentKiB() = 0;
};

// The report one press of the balanced 10 by 10 problem appends.
const std::string& OneReport();

// Runs the checkpoints and prints the table under `title`; 0 when every
// check passed, 1 (after a message on stderr) when one failed.
int RunReportAtScale(const char* title, ReportWindow& window, const ScaleOptions& options);

}  // namespace kelmora::bench
