#pragma once
// A seeded random source that gives the same sequence with every compiler
// and library (so a seed replays anywhere), and random problems the
// north-west walk can finish on, for the random user to type.

#include <algorithm>
#include <cstdint>

#include <QList>
#include <QString>

#include "form/cell_name.h"
#include "form/grid_layout.h"

namespace kelmora::testing::random_user {

// splitmix64.
class Rng {
public:
    explicit Rng(std::uint64_t seed)
        : state_(seed)
    {
    }

    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // 0 .. n - 1.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
    bool Percent(int p) { return Below(100) < p; }

    template <typename T>
    const T& Pick(const QList<T>& items)
    {
        return items[Below(static_cast<int>(items.size()))];
    }

private:
    std::uint64_t state_;
};

// total split into n parts of 0..cap each, in random order.
inline QList<int> Split(Rng& rng, int total, int n, int cap)
{
    QList<int> parts;
    int rest = total;
    for (int k = 0; k < n; ++k) {
        const int after = n - k - 1;
        const int part = rng.Between(std::max(0, rest - cap * after), std::min(cap, rest));
        parts << part;
        rest -= part;
    }
    for (int k = n - 1; k > 0; --k)
        std::swap(parts[k], parts[rng.Below(k + 1)]);
    return parts;
}

// A cell's name and the number to type into it.
struct Entry {
    QString name;
    int value = 0;
};

// Values for every cell of an R by C grid, in creation order, with
// D(C - 1) < S <= D(C): supplies and demands mostly balanced, sometimes with
// extra demand in the last column; small numbers now and then so that short
// texts and zeros come up too.
inline QList<Entry> InsideDomain(Rng& rng, int R, int C)
{
    const int cap = rng.Percent(25) ? 9 : 999;
    const int total = rng.Between(1, std::min(R, C) * cap);
    const QList<int> supplies = Split(rng, total, R, cap);
    QList<int> demands = Split(rng, total, C, cap);
    if (demands[C - 1] == 0) {
        const auto positive
            = std::find_if(demands.begin(), demands.end(), [](int d) { return d > 0; });
        std::swap(*positive, demands[C - 1]);
    }
    if (rng.Percent(30))
        demands[C - 1] += rng.Between(0, cap - demands[C - 1]);

    QList<Entry> entries;
    for (const kelmora::CellId& cell : kelmora::GridCells(R, C)) {
        int value = 0;
        switch (cell.kind) {
        case kelmora::CellKind::Cost:
            value = rng.Percent(20) ? rng.Between(0, 9) : rng.Between(0, 999);
            break;
        case kelmora::CellKind::Supply:
            value = supplies[cell.row - 1];
            break;
        case kelmora::CellKind::Demand:
            value = demands[cell.col - 1];
            break;
        }
        entries.append({QString::fromStdString(kelmora::CellName(cell)), value});
    }
    return entries;
}

}  // namespace kelmora::testing::random_user
