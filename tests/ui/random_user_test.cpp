// A seeded random user on the real window: counters edited before the grid
// exists, "Создать", then clicks, keys, pastes and presses of "Ввод" on the
// grid. After every action the cells hold only what they may, and the report
// area only grows, by exactly what the core computes for the cells as they
// stand or, when nothing is added, with exactly one error message.
//
// A failure names the seed and the event; KELMORA_RANDOM_SEED=<seed> runs
// that seed alone (KELMORA_RANDOM_EVENTS=<n> changes the events per seed,
// KELMORA_RANDOM_TRACE=1 prints every action).

#include <algorithm>

#include <QPushButton>
#include <QTest>

#include "form/counter_rule.h"
#include "tests/ui/form_driver.h"
#include "tests/ui/keyboard_user.h"
#include "tests/ui/press_oracle.h"
#include "tests/ui/random_problem.h"

using namespace kelmora::qt;
using namespace kelmora::testing::random_user;
using namespace kelmora::testing;

// Fails the test with the seed, the event and the message, which is built
// only when the condition does not hold.
#define USER_CHECK(condition, message)                                                             \
    do {                                                                                           \
        if (!(condition))                                                                          \
            QFAIL(qPrintable(Where() + (message)));                                                \
    } while (false)

namespace {

// Seeds the suite runs; append more here.
const QList<std::uint64_t> SuiteSeeds = {1, 2, 3, 4, 5};
// With the five suite seeds this makes 15000 events a run; each seed's share is spread over
// several windows by randomUser().
constexpr int DefaultEventsPerSeed = 3000;

// An unset variable and one that does not hold an integer both give the fallback, unlike
// KELMORA_RANDOM_SEED, where a bad value stops the run. Zero or a negative number is taken as it
// is, and then randomUser() opens no window at all.
int EnvNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Leading zeros come up, and a count of 0 gives an empty string without drawing from the
// generator.
QString Digits(Rng& rng, int count)
{
    QString text;
    for (int k = 0; k < count; ++k)
        text += QChar(u'0' + rng.Below(10));
    return text;
}

// Characters a cell or counter must not take, typed or pasted.
const QList<QString> Junk
    = {"a", "Z", "-", "+", ".", ",", "e", "ж", "é", QString(QChar(0x0663)), "/", "%"};

// Ten kinds of clipboard text, equally likely: some fit a cell whole, others have to be cut,
// filtered or refused. No expected result goes with them; CheckCells() and CheckCounters() only
// ask that whatever was kept obeys the rule of its field.
QString ClipboardText(Rng& rng)
{
    switch (rng.Below(10)) {
    case 0:
        return Digits(rng, rng.Between(1, 3));
    case 1:
        return Digits(rng, rng.Between(4, 9));
    case 2:
        return " " + Digits(rng, rng.Between(1, 2));
    case 3:
        return Digits(rng, rng.Between(1, 2)) + rng.Pick(Junk) + Digits(rng, 1);
    case 4:
        return "-" + Digits(rng, rng.Between(1, 3));
    case 5:
        return Digits(rng, 1) + " " + Digits(rng, 1);
    case 6:
        return rng.Pick(Junk) + Digits(rng, rng.Between(0, 2));
    // An empty clipboard text, so a paste with nothing to insert is tried too.
    case 7:
        return {};
    case 8:
        // Far longer than the three characters of a cell or the nine digits of a counter.
        return Digits(rng, rng.Between(50, 2000));
    default:
        return Digits(rng, rng.Between(1, 3)) + "\n";
    }
}

// A count the counter clamps to when focus leaves it.
int ClampedCount(const QString& text)
{
    // A bare sign does not parse, so toLongLong() gives 0 and the clamp makes it 2; "-5" gives 2
    // as well, and "57" gives 10.
    return text.isEmpty() ? 2 : static_cast<int>(std::clamp(text.toLongLong(), 2LL, 10LL));
}

// Kept for one seed across all its windows and printed at the end. While the checks pass, presses
// equals reports plus conversionErrors plus refusals.
struct Totals {
    int events = 0;
    int presses = 0;
    int reports = 0;
    int conversionErrors = 0;
    int refusals = 0;
    QStringList grids;
};

// One window from start to close, driven by the random user.
class Session {
public:
    Session(Rng& rng, std::uint64_t seed, Totals& totals)
        : rng_(rng)
        , seed_(seed)
        , totals_(totals)
    {
        // Clicks are counted at the buttons' signals, so a press counts the same whether a mouse
        // click or a Space on the focused button caused it. The lambdas hold this session's
        // address, so a Session must stay where it was built.
        QObject::connect(kelmora::testing::Button(form_, "Button1"), &QPushButton::clicked,
            [this] { ++creates_; });
        QObject::connect(kelmora::testing::Button(form_, "Button2"), &QPushButton::clicked,
            [this] { ++presses_; });
    }

    // One action of the user, then the checks; a failure is left in the
    // test's result.
    void Step(int event)
    {
        // Set before anything can fail, since Where() puts it in the message.
        event_ = event;
        const bool hadGrid = grid_;
        const int creates = creates_;
        const int presses = presses_;
        // Read before the action: a click on "Создать" takes focus from the counter, which may
        // rewrite its text, and CheckCreated() needs the size the user saw when clicking.
        const QString rows = kelmora::testing::Counter(form_, "SpinEdit1")->text();
        const QString cols = kelmora::testing::Counter(form_, "SpinEdit2")->text();
        if (grid_)
            GridAction();
        else
            CounterAction();
        // QFAIL returns only from the function it stands in, so a failure inside an action or a
        // check does not stop the caller. That is why the result is asked for after each call
        // here.
        if (QTest::currentTestFailed())
            return;
        recent_.append(action_);
        // Six actions are enough context for a failure message; older ones are dropped.
        if (recent_.size() > 6)
            recent_.removeFirst();
        // Being set is enough, so a value of 0 prints too. The line comes after the action, so an
        // action that failed is not printed here but named in the failure message.
        if (qEnvironmentVariableIsSet("KELMORA_RANDOM_TRACE"))
            qInfo("event %d: %s", event, qPrintable(action_));
        ++totals_.events;

        // A click of "Создать" while no grid is known means the grid has just been made.
        // CheckCreated() records it by setting grid_, so the checks further down already treat
        // this step as one with a grid.
        if (!grid_ && creates_ > creates)
            CheckCreated(ClampedCount(rows), ClampedCount(cols));
        else if (!grid_)
            CheckCounters();
        if (QTest::currentTestFailed())
            return;
        // The step that makes the grid passes 0, because its click of "Создать" was due. In later
        // steps any further click of that button is an error.
        if (grid_)
            CheckCells(hadGrid ? creates_ - creates : 0);
        if (QTest::currentTestFailed())
            return;
        CheckReportArea(presses_ - presses);
    }

private:
    QString Where() const
    {
        // The two texts go in with a single arg() call, which does not look for place markers
        // inside what it inserts. An action such as "paste '%42' ..." would otherwise be taken for
        // one and spoil the message.
        return QString("seed %1, event %2 (%3; before it: %4): ")
            .arg(seed_)
            .arg(event_)
            .arg(action_, recent_.join(" | "));
    }

    // Where a keyboard's keys go: the focus widget, shown or not. (The window
    // hands them on the same way; sent to it directly they are much faster.)
    QWidget* Focused()
    {
        // With no focus widget the key goes to the form itself, so the action still happens.
        return QApplication::focusWidget() ? QApplication::focusWidget() : &form_;
    }

    // Any point from 0,0 to width - 1, height - 1, so the widget must not have an empty size. The
    // braces fix the order of the two draws, x before y, which a replay of the seed depends on.
    QPoint PointIn(const QWidget* widget)
    {
        return {rng_.Below(widget->width()), rng_.Below(widget->height())};
    }

    // Focus is looked up again for each key, so after a Tab the next key goes to the widget that
    // Tab reached.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Focused(), key, modifiers);
    }

    // Keys and pastes into whatever has focus, on either screen, for a roll
    // of 0 .. KeyboardRolls - 1.
    static constexpr int KeyboardRolls = 65;
    // Out of 65 rolls, 22 type digits, 6 type junk, 10 move the caret, 20 edit or move focus and 7
    // paste. GridAction() passes its own roll on, so the last band must end where KeyboardRolls
    // does.
    void KeyboardAction(int roll)
    {
        struct Named {
            const char* name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        static const QList<Named> caret = {
            {"Left", Qt::Key_Left, {}},
            {"Right", Qt::Key_Right, {}},
            {"Home", Qt::Key_Home, {}},
            {"End", Qt::Key_End, {}},
            {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier},
            {"Shift+Home", Qt::Key_Home, Qt::ShiftModifier},
            {"Shift+End", Qt::Key_End, Qt::ShiftModifier},
        };
        // Backspace, Delete and Tab are listed twice to be picked twice as often, 2 in 14 each.
        // Space may press a button that has focus, so a keyboard action can also make the grid or
        // press "Ввод".
        static const QList<Named> editing = {
            {"Backspace", Qt::Key_Backspace, {}},
            {"Delete", Qt::Key_Delete, {}},
            {"Backspace", Qt::Key_Backspace, {}},
            {"Delete", Qt::Key_Delete, {}},
            {"Tab", Qt::Key_Tab, {}},
            {"Backtab", Qt::Key_Backtab, Qt::ShiftModifier},
            {"Tab", Qt::Key_Tab, {}},
            {"Space", Qt::Key_Space, {}},
            {"Return", Qt::Key_Return, {}},
            {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
            {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
            {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
            {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
            {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier},
        };
        // Taken before the key is sent, as Tab or a button press may move focus elsewhere.
        const QString target = Focused()->objectName();
        if (roll < 22) {
            const QString typed = Digits(rng_, rng_.Between(1, 3));
            action_ = QString("type '%1' in %2").arg(typed, target);
            user::TypeChars(Focused(), typed);
        } else if (roll < 28) {
            const QString typed = rng_.Pick(Junk);
            action_ = QString("type '%1' in %2").arg(typed, target);
            user::TypeChars(Focused(), typed);
        } else if (roll < 38) {
            const Named& k = rng_.Pick(caret);
            action_ = QString("%1 in %2").arg(k.name, target);
            Key(k.key, k.modifiers);
        } else if (roll < 58) {
            const Named& k = rng_.Pick(editing);
            action_ = QString("%1 in %2").arg(k.name, target);
            Key(k.key, k.modifiers);
        } else {
            const QString text = ClipboardText(rng_);
            // Only the description is cut to 12 characters; the whole text is pasted. Both values
            // go in with one arg() call, so a pasted "%2" is not replaced by the target's name.
            action_ = QString("paste '%1' in %2")
                          .arg(text.size() > 12 ? text.left(12) + "..." : text, target);
            user::Paste(Focused(), text);
        }
    }

    void CounterAction()
    {
        // Out of 100 rolls, 45 go to the keyboard, 20 click in a counter, 11 step it, 16 replace
        // its text, 4 empty it and 4 click "Создать". By the mouse alone the grid thus comes after
        // about 25 actions on average.
        const int roll = rng_.Below(100);
        if (roll < 45) {
            KeyboardAction(rng_.Below(KeyboardRolls));
        } else if (roll < 65) {
            TSpinEdit* counter
                = kelmora::testing::Counter(form_, rng_.Percent(50) ? "SpinEdit1" : "SpinEdit2");
            const QPoint at = PointIn(counter);
            action_
                = QString("click %1 at %2,%3").arg(counter->objectName()).arg(at.x()).arg(at.y());
            user::ClickAt(counter, at);
        } else if (roll < 76) {
            static const QList<std::pair<const char*, Qt::Key>> steps = {{"Up", Qt::Key_Up},
                {"Down", Qt::Key_Down}, {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown}};
            const auto& [name, key] = rng_.Pick(steps);
            action_ = QString("%1 in %2").arg(name, Focused()->objectName());
            Key(key);
        } else if (roll < 92) {
            // What a user choosing a size mostly does.
            const QString count
                = QString::number(rng_.Percent(80) ? rng_.Between(2, 10) : rng_.Between(0, 99));
            // One count in five is drawn from 0 to 99, so values outside 2..10, such as 0 or 57,
            // put the clamping to work.
            action_ = QString("select all and type '%1' in %2").arg(count, Focused()->objectName());
            Key(Qt::Key_A, Qt::ControlModifier);
            user::TypeChars(Focused(), count);
        } else if (roll < 96) {
            // When a counter has focus this leaves it empty, the case ClampedCount() reads as 2.
            action_ = "select all and Delete in " + Focused()->objectName();
            Key(Qt::Key_A, Qt::ControlModifier);
            Key(Qt::Key_Delete);
        } else {
            QPushButton* create = kelmora::testing::Button(form_, "Button1");
            action_ = "click Создать";
            user::ClickAt(create, PointIn(create));
        }
    }

    void GridAction()
    {
        // Out of 100 rolls, 65 go to the keyboard, 12 click a cell, 10 click "Ввод", 8 set one
        // cell, 3 fill the whole grid and 2 try to edit the report.
        const int roll = rng_.Below(100);
        if (roll < KeyboardRolls) {
            KeyboardAction(roll);
        } else if (roll < 77) {
            TMaskEdit* cell = rng_.Pick(cells_);
            const QPoint at = PointIn(cell);
            const bool twice = rng_.Percent(12);
            action_ = QString("%1 %2 at %3,%4")
                          .arg(twice ? "double-click" : "click", cell->objectName())
                          .arg(at.x())
                          .arg(at.y());
            user::ClickAt(cell, at, twice);
        } else if (roll < 87) {
            QPushButton* input = kelmora::testing::Button(form_, "Button2");
            action_ = "click Ввод";
            user::ClickAt(input, PointIn(input));
        } else if (roll < 95) {
            TMaskEdit* cell = rng_.Pick(cells_);
            const int value = rng_.Percent(30) ? rng_.Between(0, 9) : rng_.Between(0, 999);
            action_ = QString("set %1 to %2").arg(cell->objectName()).arg(value);
            SetCell(cell, value, true);
        } else if (roll < 98) {
            // Random edits seldom leave a whole grid that can be solved; this gives later presses
            // data that ends in a report.
            action_ = "fill the grid with data inside the domain";
            FillInsideDomain();
        } else {
            TMemo* memo = kelmora::testing::Memo(form_);
            action_ = "click the report and type into it";
            // The viewport is the part of a scroll area that takes the mouse. Nothing is checked
            // here: CheckReportArea() fails the step if the typing or the paste changed the text.
            user::ClickAt(memo->viewport(), PointIn(memo->viewport()));
            user::TypeChars(Focused(), Digits(rng_, 2));
            Key(Qt::Key_Backspace);
            user::Paste(Focused(), "12");
        }
    }

    // Types the value into the cell the way a user replacing its content
    // does: a click and Ctrl+A, or (when reached by Tab) just the digits.
    void SetCell(TMaskEdit* cell, int value, bool click)
    {
        if (click) {
            user::ClickAt(cell, PointIn(cell));
            Key(Qt::Key_A, Qt::ControlModifier);
        }
        // One small value in ten is padded to three digits, 7 as "007" and 42 as "042", so leading
        // zeros reach the conversion. For values from 100 up no draw is made.
        const QString typed = value < 100 && rng_.Percent(10)
            ? QString("%1").arg(value, 3, 10, QChar(u'0'))
            : QString::number(value);
        // The digits go to whatever has focus, not to the cell directly, so the check below also
        // fails if the click or Tab left focus elsewhere. It compares with the text as typed,
        // zeros included.
        user::TypeChars(Focused(), typed);
        USER_CHECK(kelmora::testing::CellText(cell) == typed,
            QString("%1 shows '%2' after typing '%3'")
                .arg(cell->objectName(), kelmora::testing::CellText(cell), typed));
    }

    void FillInsideDomain()
    {
        // The entries come in creation order, so filling by Tab also checks that Tab visits the
        // cells in that order. The first cell is clicked either way, to have a place to start
        // from.
        const QList<Entry> entries = InsideDomain(rng_, R_, C_);
        const bool byTab = rng_.Percent(50);
        for (qsizetype k = 0; k < entries.size(); ++k) {
            TMaskEdit* cell = kelmora::testing::Cell(form_, entries[k].name);
            const bool click = !byTab || k == 0;
            if (!click) {
                Key(Qt::Key_Tab);
                USER_CHECK(
                    QApplication::focusWidget() == cell, "Tab did not reach " + cell->objectName());
            }
            // A failure in here returns from SetCell() only, hence the test after it; without that
            // the loop would go on typing.
            SetCell(cell, entries[k].value, click);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void CheckCounters()
    {
        for (const char* name : {"SpinEdit1", "SpinEdit2"}) {
            const TSpinEdit* counter = kelmora::testing::Counter(form_, name);
            // A leading sign at most, then nine ASCII digits at most.
            const QString text = counter->text();
            const bool signed_ = text.startsWith(u'-') || text.startsWith(u'+');
            // A bare sign or an empty text leaves no digits and passes: both are states a user can
            // leave while editing.
            const QStringView digits = QStringView(text).sliced(signed_ ? 1 : 0);
            bool kept = digits.size() <= 9;
            // Compared by range because QChar::isDigit() also accepts digits of other scripts,
            // such as the U+0663 in Junk.
            for (const QChar ch : digits)
                kept = kept && ch >= u'0' && ch <= u'9';
            USER_CHECK(kept, QString("%1 holds '%2'").arg(name, text));
            // The value must lie in 2..10 even while the text does not, for example when it is
            // empty or "57".
            USER_CHECK(counter->Value() >= 2 && counter->Value() <= 10,
                QString("%1 reads %2").arg(name).arg(counter->Value()));
        }
    }

    // The grid just made has the size the counters showed, clamped, with
    // its cells in creation order; the counters show the clamped counts.
    void CheckCreated(int R, int C)
    {
        QStringList expected;
        for (const kelmora::CellId& cell : kelmora::GridCells(R, C))
            expected << QString::fromStdString(kelmora::CellName(cell));
        QStringList names;
        for (const TMaskEdit* cell : kelmora::testing::Cells(form_))
            names << cell->objectName();
        // The lists are compared whole, so a missing cell, an extra one or a wrong order fails.
        USER_CHECK(names == expected,
            QString("a %1 by %2 grid expected, cells are %3").arg(R).arg(C).arg(names.join(' ')));
        const QString rows = kelmora::testing::Counter(form_, "SpinEdit1")->text();
        const QString cols = kelmora::testing::Counter(form_, "SpinEdit2")->text();
        // Focus left the counter for "Создать", which rewrote its text only
        // if clamping changed the number it read as.
        auto shows = [](const QString& text, int count) {
            // The text must be one that leaving the counter would not change again, and must read
            // as the count. It is not compared with the count's own digits, since "05" may stand
            // for 5.
            const std::string shown = text.toStdString();
            return kelmora::CounterTextOnLeaving(shown) == shown
                && kelmora::CounterValue(shown) == count;
        };
        USER_CHECK(shows(rows, R) && shows(cols, C),
            QString("counters show %1 and %2 for a %3 by %4 grid").arg(rows, cols).arg(R).arg(C));
        // Set once in a session and never cleared: from the next step on GridAction() replaces
        // CounterAction(), and the size and cells stored here are what the later steps rely on.
        grid_ = true;
        R_ = R;
        C_ = C;
        cells_ = kelmora::testing::Cells(form_);
        totals_.grids << QString("%1x%2").arg(R).arg(C);
    }

    // The grid stays as it was made, and every cell holds only what it may.
    void CheckCells(int creates)
    {
        // Counted afresh from the form, so a second set built over the first shows: a 2 by 2 grid
        // would go from 8 cells to 16.
        const auto count = kelmora::testing::Cells(form_).size();
        USER_CHECK(creates == 0 && count == cells_.size(),
            QString("Создать ran again on the grid's screen; %1 cells now, %2 made")
                .arg(count)
                .arg(cells_.size()));
        for (const TMaskEdit* cell : cells_) {
            const QString text = kelmora::testing::CellText(cell);
            // Spaces and an empty text are allowed here; whether they convert to a number is
            // settled at the press.
            bool allowed = text.size() <= 3;
            for (const QChar ch : text)
                allowed = allowed && (ch == u' ' || (ch >= u'0' && ch <= u'9'));
            USER_CHECK(allowed, QString("%1 holds '%2'").arg(cell->objectName(), text));
        }
    }

    void CheckReportArea(int presses)
    {
        const QString memo = kelmora::testing::Memo(form_)->toPlainText();
        const qsizetype messages = errors_.messages.size();
        if (presses == 0) {
            USER_CHECK(memo == memo_, "the report area changed without a press");
            // The message is built only on failure, so last() is not called on the empty list of a
            // window that has had no error yet.
            USER_CHECK(messages == messagesSeen_,
                "an error box without a press: " + errors_.messages.last());
            return;
        }
        USER_CHECK(presses == 1, QString("one action pressed Ввод %1 times").arg(presses));
        ++totals_.presses;

        // Splitting an empty string gives one empty line, not none. Without this case the first
        // report would seem to have replaced a line.
        const QStringList before = memo_.isEmpty() ? QStringList() : memo_.split(u'\n');
        const QStringList after = memo.isEmpty() ? QStringList() : memo.split(u'\n');
        USER_CHECK(after.size() >= before.size() && after.mid(0, before.size()) == before,
            "the report area lost or changed lines it had");
        const QStringList appended = after.mid(before.size());
        const QStringList newMessages = errors_.messages.mid(messagesSeen_);
        // Worked out after the press, from the cells as they are now. This holds because a step
        // presses at most once and the action that presses does not edit the cells afterwards.
        const oracle::PressOutcome expected = oracle::ExpectedPress(form_, R_, C_);
        if (expected.report.isEmpty()) {
            USER_CHECK(appended.isEmpty() && newMessages == QStringList{expected.message},
                QString("expected only the message '%1'; appended %2 lines, messages: %3")
                    .arg(expected.message)
                    .arg(appended.size())
                    .arg(newMessages.join(" / ")));
            // A message starting with a quote is counted as a conversion error, any other as a
            // refusal. This only feeds the totals; the exact text was checked above.
            ++(expected.message.startsWith(u'\'') ? totals_.conversionErrors : totals_.refusals);
        } else {
            USER_CHECK(
                newMessages.isEmpty(), "a report was due, the box said " + newMessages.join(" / "));
            USER_CHECK(appended == expected.report,
                QString("expected the report\n%1\nappended\n%2")
                    .arg(expected.report.join('\n'), appended.join('\n')));
            ++totals_.reports;
        }
        // The new state becomes the baseline for the next step only once all checks have passed.
        memo_ = memo;
        messagesSeen_ = messages;
    }

    // Shared by the windows of one seed, so each window carries on the sequence where the last one
    // stopped.
    Rng& rng_;
    const std::uint64_t seed_;
    Totals& totals_;
    // Must stay declared before form_ and errors_, which refer into it: members are initialised in
    // the order of their declaration.
    kelmora::testing::ShownForm shown_;
    TForm1& form_ = shown_.form;
    kelmora::testing::ErrorRecorder& errors_ = shown_.errors;
    int creates_ = 0;
    int presses_ = 0;
    bool grid_ = false;
    int R_ = 0;
    int C_ = 0;
    QList<TMaskEdit*> cells_;
    // The report text and the number of error messages as of the last press. They start empty and
    // at 0, so a new window must show no report and no error before "Ввод" is pressed.
    QString memo_;
    qsizetype messagesSeen_ = 0;
    int event_ = 0;
    QString action_;
    QStringList recent_;
};

}  // namespace

// One data row for each seed, and a fixed case for a fault that a random run once met.
class RandomUserTest : public QObject {
    Q_OBJECT

private slots:
    void randomUser_data()
    {
        QTest::addColumn<quint64>("seed");
        QList<std::uint64_t> seeds = SuiteSeeds;
        if (qEnvironmentVariableIsSet("KELMORA_RANDOM_SEED")) {
            bool ok = false;
            // The given seed replaces the suite's list. A text that is not a number would read as
            // 0, so the run is stopped instead of quietly using seed 0.
            seeds = {qEnvironmentVariable("KELMORA_RANDOM_SEED").toULongLong(&ok)};
            if (!ok)
                qFatal("KELMORA_RANDOM_SEED is not a number");
        }
        // The value is converted to quint64 because Qt Test wants the column's exact type, and
        // std::uint64_t may be a different one of the same size.
        for (const std::uint64_t seed : seeds)
            QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << quint64{seed};
    }

    // Several windows in turn, each used for a few hundred events.
    void randomUser()
    {
        QFETCH(quint64, seed);
        const int events = EnvNumber("KELMORA_RANDOM_EVENTS", DefaultEventsPerSeed);
        Rng rng(seed);
        Totals totals;
        int event = 0;
        while (event < events) {
            // A new window on each pass; the old one goes when its session ends. The event number
            // runs on across windows, so it is unique within the seed.
            Session session(rng, seed, totals);
            // Each window gets 150 to 450 events and the last one what is left, so 3000 events
            // take from 7 to 20 windows.
            const int last = std::min(events, event + rng.Between(150, 450));
            for (; event < last; ++event) {
                session.Step(event);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        // Shows what the seed really reached, for instance whether any press ended in a report,
        // which a pass alone does not tell.
        qInfo("seed %llu: %d events, %d presses, %d reports, %d conversion errors, %d refusals; "
              "grids %s",
            static_cast<unsigned long long>(seed), totals.events, totals.presses, totals.reports,
            totals.conversionErrors, totals.refusals, qPrintable(totals.grids.join(' ')));
    }

    // Found by the random user: "Создать", hidden once it has built the grid,
    // kept the keyboard focus, so Space (sent through the window, as a
    // keyboard sends it) built a second set of empty cells over the first.
    void spaceAfterCreate()
    {
        kelmora::testing::ShownForm shown;
        kelmora::testing::CreateGrid(shown.form, 2, 2);
        // Sent to the native window, so Qt itself picks the receiver, where Key() would choose the
        // focus widget.
        QTest::keyClick(shown.form.windowHandle(), Qt::Key_Space);
        // A 2 by 2 grid has 4 costs, 2 supplies and 2 demands; a second set would make 16.
        QCOMPARE(kelmora::testing::Cells(shown.form).size(), 8);
    }
};

QTEST_MAIN(RandomUserTest)
#include "random_user_test.moc"
