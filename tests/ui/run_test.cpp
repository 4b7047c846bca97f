// Presses of "Ввод", driven by typing into the cells as a user would.

#include <utility>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleInterface>
#include <QAccessibleTextInterface>
#include <QClipboard>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "tests/support/press_error_cases.h"
#include "tests/ui/compare_text.h"
#include "tests/ui/form_driver.h"

using namespace kelmora::qt;
using namespace kelmora::testing;

namespace {

// Fills grids through the form's own cells, presses Button2 and compares both the report lines and
// the recorded error messages with what is expected. The order is fixed: the grid is created
// first, its cells are typed next and the press comes last. The report grows with each good press,
// and the recorder keeps its messages for the whole life of a form, so the checks count across
// presses. Each case builds its own form and shares nothing with the others except the expected
// example lines.
const QStringList Example2x2 = ExampleReportLines();

// Cases read the report and the messages right after this returns, without waiting, so the whole
// press has to be done within the click.
void Press(TForm1& form) { Click(Button(form, "Button2")); }

// What the first message box shown is to the windows, read from its own
// event loop once it is up, after which it is closed.
class BoxReader : public QObject {
public:
    bool shown = false;
    QRect place;
    bool modal = false;
    Qt::WindowModality modality = Qt::NonModal;
    const QWidget* parentWindow = nullptr;
    const QWindow* transientParent = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show && !shown) {
            shown = true;
            QMetaObject::invokeMethod(
                box,
                [this, box] {
                    place = box->geometry();
                    modal = box->isModal();
                    modality = box->windowModality();
                    parentWindow = box->parentWidget() ? box->parentWidget()->window() : nullptr;
                    transientParent
                        = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
                    box->reject();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

class RunTest : public QObject {
    Q_OBJECT

private slots:
    // The example's report fills eight rows of the report area; its text
    // and the error box's are shared scenarios (run_scenarios.cpp).
    void exampleGivesItsEightLines()
    {
        ShownForm s;
        CreateGrid(s.form, 2, 2);
        TypeExample(s.form);
        Press(s.form);
        QCOMPARE(Memo(s.form)->LineCount(), 8);
    }

    // What a user copies out of the report area is the report, line ends
    // and trailing blanks included.
    void selectAllAndCopyGiveTheReports()
    {
        ShownForm s;
        ErrorRecorder& errors = s.errors;
        CreateGrid(s.form, 2, 2);
        TypeExample(s.form);
        Press(s.form);
        Press(s.form);
        QGuiApplication::clipboard()->clear();
        Click(Memo(s.form)->viewport());
        QTest::keyClick(Memo(s.form), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Memo(s.form), Qt::Key_C, Qt::ControlModifier);
        KELMORA_COMPARE_TEXT(
            QGuiApplication::clipboard()->text(), (Example2x2 + Example2x2).join(u'\n'));
        KELMORA_COMPARE_TEXT(errors.messages, QStringList());
    }

    // An assistive tool sets the hidden counters behind the grid: the press
    // still reads the grid on the screen, R and C as "Создать" fixed them.
    void pressReadsTheGridThatWasBuilt_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("cols");
        QTest::newRow("2 by 2") << "2"
                                << "2";
        QTest::newRow("largest 32-bit by 2") << "2147483647"
                                             << "2";
    }

    void pressReadsTheGridThatWasBuilt()
    {
        QFETCH(QString, rows);
        QFETCH(QString, cols);
        ShownForm s;
        CreateGrid(s.form, 10, 10);
        for (TMaskEdit* cell : Cells(s.form))
            TypeCell(cell, "999");
        for (const auto& [name, text] :
            {std::pair{"SpinEdit1", rows}, std::pair{"SpinEdit2", cols}}) {
            QAccessibleInterface* face
                = QAccessible::queryAccessibleInterface(Counter(s.form, name));
            QVERIFY(face && face->editableTextInterface() && face->textInterface());
            face->editableTextInterface()->replaceText(
                0, face->textInterface()->characterCount(), text);
        }
        QCOMPARE(s.form.RowCount(), rows == "2" ? 2 : 10);
        Press(s.form);
        KELMORA_COMPARE_TEXT(s.errors.messages, QStringList());
        const QStringList lines = MemoLines(s.form);
        QCOMPARE(lines.size(), 24);
        KELMORA_COMPARE_TEXT(lines[1], QString("999 999 999 999 999 999 999 999 999 999 999"));
        KELMORA_COMPARE_TEXT(lines.last(), QString("Результат: 9980010"));
    }

    // Clicks that reach "Ввод" while the error box shows (a tool's press,
    // a click a timer delivers) open no second box; once it is closed the
    // button presses again.
    void noSecondBoxWhileOneShows()
    {
        QStringList messages;
        QPushButton* input = nullptr;
        bool clicked = false;
        ShownForm s([&](QWidget*, const QString& text) {
            messages << text;
            // From the first box only: a second, if one opened, clicks nothing.
            if (std::exchange(clicked, true))
                return;
            for (int k = 0; k < 20; ++k)
                input->click();
        });
        input = Button(s.form, "Button2");
        CreateGrid(s.form, 2, 2);
        Press(s.form);
        QVERIFY(clicked);
        KELMORA_COMPARE_TEXT(messages, QStringList{"'' is not a valid integer value."});
        Press(s.form);
        QCOMPARE(messages.size(), 2);
    }

    // The real box, once: title, icon and text, closed as soon as it is up.
    void realErrorBox()
    {
        ShownForm s(ShowErrorBox);
        CreateGrid(s.form, 2, 2);
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                text = box->text();
                icon = box->icon();
                box->accept();
            }
        });
        closer.start(10);
        Press(s.form);
        closer.stop();
        KELMORA_COMPARE_TEXT(title, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        QCOMPARE(icon, QMessageBox::Critical);
        KELMORA_COMPARE_TEXT(text, QString("'' is not a valid integer value."));
        QVERIFY(MemoLines(s.form).isEmpty());
    }

    // The real box belongs to the window: centred on it, modal to it, and
    // the window's transient child, so it has no taskbar entry of its own.
    // The window stands away from the screen's middle, where a box with no
    // parent would go.
    void errorBoxBelongsToTheWindow()
    {
        ShownForm s(ShowErrorBox);
        s.form.move(20, 30);
        CreateGrid(s.form, 2, 2);
        BoxReader reader;
        qApp->installEventFilter(&reader);
        Press(s.form);
        qApp->removeEventFilter(&reader);
        QVERIFY2(reader.shown, "no message box came up");
        const QPoint offCentre = reader.place.center() - s.form.geometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 2,
            qPrintable(QString("the box's middle is %1,%2 from the window's")
                           .arg(offCentre.x())
                           .arg(offCentre.y())));
        QVERIFY(reader.modal);
        QVERIFY(reader.modality == Qt::WindowModal || reader.modality == Qt::ApplicationModal);
        QCOMPARE(reader.parentWindow, &s.form);
        QVERIFY(reader.transientParent);
        QCOMPARE(reader.transientParent, s.form.windowHandle());
    }
};

QTEST_MAIN(RunTest)
#include "run_test.moc"
