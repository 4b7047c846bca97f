#include "report_lines.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace kelmora {
namespace {

// The digits of 0..999, the values a cell can hold, four bytes each (unused
// bytes zero) with their count: the report is mostly such numbers, and
// copying four bytes is cheaper than dividing them out.
struct SmallNumbers {
    std::array<std::array<char, 4>, 1000> digits{};
    std::array<std::uint8_t, 1000> length{};
    constexpr SmallNumbers()
    {
        for (int v = 0; v < 1000; ++v) {
            const int count = v < 10 ? 1 : v < 100 ? 2 : 3;
            for (int k = count - 1, rest = v; k >= 0; --k, rest /= 10)
                digits[static_cast<std::size_t>(v)][static_cast<std::size_t>(k)]
                    = static_cast<char>('0' + rest % 10);
            length[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(count);
        }
    }
};
constexpr SmallNumbers Small;

// Builds one line in place. The longest is a row of MaxSize + 1 numbers of at
// most 11 characters, each with its blank.
class LineBuilder {
public:
    LineBuilder& Number(std::int32_t value)
    {
        if (value >= 0 && value < 1000) {
            const auto v = static_cast<std::size_t>(value);
            std::copy_n(Small.digits[v].data(), 4, end_);  // the spare bytes get overwritten next
            end_ += Small.length[v];
        } else {
            end_ = std::to_chars(end_, buffer_.data() + buffer_.size(), value).ptr;
        }
        return *this;
    }
    LineBuilder& Text(std::string_view text)
    {
        end_ = std::copy(text.begin(), text.end(), end_);
        return *this;
    }
    LineBuilder& Blank()
    {
        *end_++ = ' ';
        return *this;
    }
    std::string_view Line() const
    {
        return {buffer_.data(), static_cast<std::size_t>(end_ - buffer_.data())};
    }

private:
    std::array<char, (MaxSize + 1) * 12 + 4> buffer_;  // + 4: room for the last copy_n
    char* end_ = buffer_.data();
};

}  // namespace

void ReportLines::Reserve(std::size_t chars, std::ptrdiff_t lines)
{
    text_.reserve(text_.size() + chars);
    ends_.reserve(ends_.size() + static_cast<std::size_t>(lines));
}

void ReportLines::Add(std::string_view line)
{
    if (!ends_.empty())
        text_ += '\n';
    text_ += line;
    ends_.push_back(text_.size());
}

std::string_view ReportLines::operator[](std::ptrdiff_t k) const
{
    const auto index = static_cast<std::size_t>(k);
    const std::size_t start = index == 0 ? 0 : ends_[index - 1] + 1;
    return std::string_view(text_).substr(start, ends_[index] - start);
}

void AppendInitialData(const ProblemState& state, int R, int C, ReportLines& out)
{
    out.Add("Начальные данные");
    for (int i = 1; i <= R; ++i) {
        LineBuilder line;
        for (int j = 1; j <= C; ++j)
            line.Number(state.Cost(i, j)).Blank();
        out.Add(line.Number(state.Supply(i)).Line());
    }
    LineBuilder demand;
    for (int j = 1; j <= C; ++j)
        demand.Number(state.Demand(j)).Blank();
    out.Add(demand.Line());
}

void AppendPlan(const ProblemState& state, int R, int C, ReportLines& out)
{
    out.Add("");
    for (int i = 1; i <= R; ++i) {
        LineBuilder line;
        for (int j = 1; j <= C; ++j) {
            const std::int32_t amount = state.Plan(i, j);
            line.Number(amount < 0 ? 0 : amount).Blank();
        }
        out.Add(line.Line());
    }
}

void AppendResult(const ProblemState& state, ReportLines& out)
{
    LineBuilder result;
    out.Add(result.Text("Результат: ").Number(state.TotalCost).Line());
}

}  // namespace kelmora
