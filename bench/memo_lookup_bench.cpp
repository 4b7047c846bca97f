// What assistive technology's lookups cost in a long report: the word, the
// line and the sentence at an offset in the middle of a report area holding
// 2.3 million characters (2,500 reports of a 10 by 10 grid of 999s), as a
// screen reader asks for them each time the caret moves.

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QStringList>

#include <benchmark/benchmark.h>

#include "ui/t_memo.h"

namespace {

// One report of a 10 by 10 grid of 999s: header, data, plan and result.
QString Report()
{
    QStringList row;
    for (int j = 0; j < 11; ++j)
        row << QStringLiteral("999");
    QStringList lines{QStringLiteral("Начальные данные")};
    for (int i = 0; i < 10; ++i)
        lines << row.join(u' ');
    lines << row.mid(1).join(u' ') << QString();
    for (int i = 0; i < 10; ++i)
        lines << row.mid(1).join(u' ');
    lines << QStringLiteral("Результат: 99900000");
    return lines.join(u'\n');
}

void Lookup(benchmark::State& state, QAccessible::TextBoundaryType boundary)
{
    TMemo memo;
    memo.resize(185, 177);
    const QString report = Report();
    for (int k = 0; k < 2500; ++k)
        memo.Append(report);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&memo)->textInterface();
    const int middle = text->characterCount() / 2;
    for (auto _ : state) {
        int start = 0;
        int end = 0;
        benchmark::DoNotOptimize(text->textAtOffset(middle, boundary, &start, &end));
    }
    state.counters["characters"] = text->characterCount();
}

}  // namespace

BENCHMARK_CAPTURE(Lookup, Word, QAccessible::WordBoundary)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Lookup, Line, QAccessible::LineBoundary)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Lookup, Sentence, QAccessible::SentenceBoundary)->Unit(benchmark::kMicrosecond);
