#pragma once
// The text of the report: initial data, plan and result, line by line.

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "problem_state.h"

namespace kelmora {

// An append-only list of report lines (UTF-8): lines are never removed or
// rewritten once added. They are kept as one text joined by '\n', which is
// also how the report area takes them.
class ReportLines {
public:
    class Iterator;

    void Reserve(std::size_t chars, std::ptrdiff_t lines);
    void Add(std::string_view line);

    std::ptrdiff_t Count() const { return std::ssize(ends_); }
    std::string_view operator[](std::ptrdiff_t k) const;
    // Every line, each but the last followed by '\n'.
    std::string_view Text() const { return text_; }

    Iterator begin() const;
    Iterator end() const;

private:
    std::string text_;
    std::vector<std::size_t> ends_;  // where each line ends in text_
};

class ReportLines::Iterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    Iterator() = default;
    Iterator(const ReportLines* lines, std::ptrdiff_t k)
        : lines_(lines)
        , k_(k)
    {
    }
    std::string_view operator*() const { return (*lines_)[k_]; }
    Iterator& operator++()
    {
        ++k_;
        return *this;
    }
    Iterator operator++(int)
    {
        Iterator was = *this;
        ++k_;
        return was;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.k_ == b.k_; }

private:
    const ReportLines* lines_ = nullptr;
    std::ptrdiff_t k_ = 0;
};

inline ReportLines::Iterator ReportLines::begin() const { return {this, 0}; }
inline ReportLines::Iterator ReportLines::end() const { return {this, Count()}; }

// The header, one line per row (costs, then the supply) and the demand line.
// Must be written before the walk, which consumes Supply and Demand.
void AppendInitialData(const ProblemState& state, int R, int C, ReportLines& out);

// An empty line, then one line per row of the plan; unassigned cells read 0.
void AppendPlan(const ProblemState& state, int R, int C, ReportLines& out);

// "Результат: " followed by the total cost.
void AppendResult(const ProblemState& state, ReportLines& out);

}  // namespace kelmora
