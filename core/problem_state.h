#pragma once
// The one transportation problem the program works on, with its plan and cost.

#include <array>
#include <cassert>
#include <cstdint>

namespace kelmora {

inline constexpr int MaxSize = 10;
// Plan value of a cell that is not part of the plan.
inline constexpr std::int32_t Unassigned = -1;

// A MaxSize by MaxSize matrix addressed as (row, column) from 1 and stored
// column by column.
class Matrix {
public:
    constexpr std::int32_t& operator()(int row, int col) { return cells_[Index(row, col)]; }
    constexpr std::int32_t operator()(int row, int col) const { return cells_[Index(row, col)]; }
    friend bool operator==(const Matrix&, const Matrix&) = default;

private:
    static constexpr std::size_t Index(int row, int col)
    {
        assert(row >= 1 && row <= MaxSize && col >= 1 && col <= MaxSize);
        return static_cast<std::size_t>((col - 1) * MaxSize + (row - 1));
    }
    std::array<std::int32_t, MaxSize * MaxSize> cells_{};
};

// MaxSize values addressed from 1.
class Vector {
public:
    constexpr std::int32_t& operator()(int k) { return values_[Index(k)]; }
    constexpr std::int32_t operator()(int k) const { return values_[Index(k)]; }
    friend bool operator==(const Vector&, const Vector&) = default;

private:
    static constexpr std::size_t Index(int k)
    {
        assert(k >= 1 && k <= MaxSize);
        return static_cast<std::size_t>(k - 1);
    }
    std::array<std::int32_t, MaxSize> values_{};
};

// Costs, supplies and demands as entered (0..999), the plan and its cost.
// Only the R by C block is used; R and C come from the caller. A
// value-initialised state is all zeros, Plan included.
struct ProblemState {
    Matrix Cost;
    Matrix Plan;
    Vector Supply;  // consumed by the walk
    Vector Demand;  // consumed by the walk
    std::int32_t TotalCost = 0;

    friend bool operator==(const ProblemState&, const ProblemState&) = default;
};

}  // namespace kelmora
