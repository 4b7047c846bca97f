#pragma once
// QCOMPARE prints a QString as "\u0421\u0442\u0440...", and QtTest's printer
// for QString cannot be replaced (the comparison is a library function).
// KELMORA_COMPARE_TEXT checks the same equality and prints both texts as
// text.

#include <QByteArray>
#include <QString>
#include <QTest>

namespace kelmora::testing {

inline bool CompareText(const QString& actual, const QString& expected, const char* actualCode,
    const char* expectedCode, const char* file, int line)
{
    if (actual == expected)
        return true;
    const QByteArray message
        = QStringLiteral("Compared texts are not the same\n"
                         "   Actual   (%1): \"%2\"\n"
                         "   Expected (%3): \"%4\"")
              .arg(QString::fromUtf8(actualCode), actual, QString::fromUtf8(expectedCode), expected)
              .toUtf8();
    QTest::qFail(message.constData(), file, line);
    return false;
}

}  // namespace kelmora::testing

#define KELMORA_COMPARE_TEXT(actual, expected)                                                     \
    do {                                                                                           \
        if (!kelmora::testing::CompareText(                                                        \
                actual, expected, #actual, #expected, __FILE__, __LINE__))                         \
            return;                                                                                \
    } while (false)
