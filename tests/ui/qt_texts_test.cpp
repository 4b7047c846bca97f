// The application object as the program makes it: Qt's own texts (the
// context menus of the report and the cells, the error box's button) come
// in Russian from Qt's translation whatever the locale, and the windows
// carry the program's icon and desktop entry name. The expected texts are
// read from Qt's translation file itself.

#include <QClipboard>
#include <QImage>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "tests/ui/compare_text.h"
#include "tests/ui/form_driver.h"
#include "ui/application.h"

using namespace kelmora::qt;
using namespace kelmora::testing;

namespace {

// The texts of the popup menu or message box that `open` brings up, read
// as soon as it shows and then closed. Shortcuts after a tab are left off.
QStringList TextsOfPopup(const std::function<void()>& open)
{
    QStringList texts;
    bool read = false;
    QTimer::singleShot(0, [&] {
        read = true;
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions())
                if (!action->isSeparator())
                    texts << action->text().section(u'\t', 0, 0);
            menu->close();
        } else if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            for (const QAbstractButton* button : box->buttons())
                texts << button->text();
            box->close();
        }
    });
    open();
    // A menu shown with popup() is read once control is back in the loop;
    // if nothing ever shows, the texts stay empty.
    static_cast<void>(QTest::qWaitFor([&] { return read; }));
    return texts;
}

void OpenContextMenu(QWidget* widget)
{
    const QPoint at(widget->width() / 2, widget->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

}  // namespace

class QtTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(russian_.load(
            QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        // The application put Qt's Russian texts in use.
        KELMORA_COMPARE_TEXT(QCoreApplication::translate("QLineEdit", "&Copy"),
            russian_.translate("QLineEdit", "&Copy"));
    }

    void contextMenusInRussian_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QStringList>("english");
        // The report is read-only: only copying and selecting are offered.
        QTest::newRow("report") << "Memo1"
                                << "QWidgetTextControl" << QStringList{"&Copy", "Select All"};
        QTest::newRow("cell") << "Matrix11"
                              << "QLineEdit"
                              << QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete",
                                     "Select All"};
    }

    void contextMenusInRussian()
    {
        QFETCH(QString, widget);
        QFETCH(QString, context);
        QFETCH(QStringList, english);
        QStringList expected;
        for (const QString& source : english) {
            const QString text = russian_.translate(qPrintable(context), qPrintable(source));
            QVERIFY2(!text.isEmpty() && text != source, qPrintable(source));
            expected << text;
        }
        ShownForm shown;
        TForm1& form = shown.form;
        CreateGrid(form, 2, 2);
        QWidget* target = Find<QWidget>(form, widget);
        KELMORA_COMPARE_TEXT(TextsOfPopup([&] { OpenContextMenu(target); }), expected);
    }

    // In Russian too the cell menu's Paste goes through the cell rule:
    // "1", NUL, "2", NUL, "3" gives 123.
    void cellMenuPastesByTheCellRule()
    {
        ShownForm shown;
        CreateGrid(shown.form, 2, 2);
        TMaskEdit* cell = Cell(shown.form, "Matrix11");
        Click(cell);
        QGuiApplication::clipboard()->setText(QString::fromUtf8("1\0"
                                                                "2\0"
                                                                "3",
            5));
        OpenContextMenu(cell);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        const QString paste = russian_.translate("QLineEdit", "&Paste");
        QAction* action = nullptr;
        for (QAction* each : menu->actions())
            if (each->text().section(u'\t', 0, 0) == paste)
                action = each;
        QVERIFY(action);
        action->trigger();
        menu->close();
        KELMORA_COMPARE_TEXT(CellText(cell), QString("123"));
    }

    void copyReadsAsQtsRussian()
    {
        // One text spelled out, so a translation file that lost it shows.
        KELMORA_COMPARE_TEXT(
            russian_.translate("QLineEdit", "&Copy"), QStringLiteral("&Копировать"));
    }

    // Qt's Russian keeps "OK" for the button; the box takes Qt's text.
    void errorBoxButtonAsQtsRussian()
    {
        const QString ok = russian_.translate("QPlatformTheme", "OK");
        QVERIFY(!ok.isEmpty());
        ShownForm shown(ShowErrorBox);
        CreateGrid(shown.form, 2, 2);
        KELMORA_COMPARE_TEXT(TextsOfPopup([&] { shown.form.Button2Click(); }), QStringList{ok});
    }

    void windowsCarryTheProgramsIdentity()
    {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("kelmora"));
        const TForm1 form;
        const QList<QSize> sizes = form.windowIcon().availableSizes();
        QVERIFY2(sizes.contains(QSize(48, 48)) && sizes.contains(QSize(128, 128)),
            qPrintable(QStringLiteral("%1 sizes").arg(sizes.size())));
    }

    // The icon's pixels are decoded when the program is built: they must be
    // the packaged pictures, pixel for pixel, as a pixmap keeps them
    // (premultiplied, which rounds the colour of the half-transparent edge).
    void windowIconIsThePackagedPicture_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("48") << 48;
        QTest::newRow("128") << 128;
    }

    void windowIconIsThePackagedPicture()
    {
        QFETCH(int, size);
        const QString png = QStringLiteral(KELMORA_ICONS "/%1x%1/apps/kelmora.png").arg(size);
        const QImage packaged(png);
        QVERIFY2(!packaged.isNull(), qPrintable(png));
        const QImage shown = QApplication::windowIcon()
                                 .pixmap(QSize(size, size))
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown.size(), QSize(size, size));
        QCOMPARE(shown, packaged.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

private:
    QTranslator russian_;
};

int main(int argc, char* argv[])
{
    Application app(argv[0]);
    QtTextsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qt_texts_test.moc"
