/*
 * Compares two texts or two lists and, when they differ, records a QtTest failure at the caller's
 * file and line. The macro passes both values with their source text to the CompareText overload
 * that fits, which quotes them and hands them to FailText. A false result makes the macro return,
 * so it belongs in functions that return void.
 */
#pragma once
// QCOMPARE prints a QString as "\u0421\u0442\u0440...", and QtTest's printer
// for QString cannot be replaced (the comparison is a library function).
// KELMORA_COMPARE_TEXT checks the same equality and prints both texts, or
// both lists of texts, as text.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTest>

namespace kelmora::testing {

inline void FailText(const QString& actual, const QString& expected, const char* actualCode,
    const char* expectedCode, const char* file, int line)
{
    // One arg() call fills all four markers in a single pass, so a "%1" inside a compared text is
    // printed as it stands.
    const QByteArray message
        = QStringLiteral("Compared texts are not the same\n"
                         "   Actual   (%1): %2\n"
                         "   Expected (%3): %4")
              .arg(QString::fromUtf8(actualCode), actual, QString::fromUtf8(expectedCode), expected)
              .toUtf8();
    QTest::qFail(message.constData(), file, line);
}

// The quotes make blanks at either end and empty texts visible.
inline QString Quoted(const QString& text) { return u'"' + text + u'"'; }

inline bool CompareText(const QString& actual, const QString& expected, const char* actualCode,
    const char* expectedCode, const char* file, int line)
{
    // A null QString equals an empty one here.
    if (actual == expected)
        return true;
    FailText(Quoted(actual), Quoted(expected), actualCode, expectedCode, file, line);
    return false;
}

inline bool CompareText(const QStringList& actual, const QStringList& expected,
    const char* actualCode, const char* expectedCode, const char* file, int line)
{
    if (actual == expected)
        return true;
    // An empty list prints as {} and a list of one empty text as {""}, so the two can be told
    // apart.
    const auto listed = [](const QStringList& texts) {
        QStringList quoted;
        for (const QString& text : texts)
            quoted << Quoted(text);
        return u'{' + quoted.join(u", ") + u'}';
    };
    FailText(listed(actual), listed(expected), actualCode, expectedCode, file, line);
    return false;
}

}  // namespace kelmora::testing

// The loop makes the macro a single statement, usable after an unbraced if. Its return leaves only
// the function it is written in.
#define KELMORA_COMPARE_TEXT(actual, expected)                                                     \
    do {                                                                                           \
        if (!kelmora::testing::CompareText(                                                        \
                actual, expected, #actual, #expected, __FILE__, __LINE__))                         \
            return;                                                                                \
    } while (false)
