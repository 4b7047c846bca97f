#include "form/report_measure.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kelmora::report {

namespace {

bool Surrogate(char16_t ch) { return ch >= 0xD800 && ch <= 0xDFFF; }

class Widths {
public:
    explicit Widths(WidthOf width)
        : width_(std::move(width))
    {
    }

    std::size_t Fit(std::u16string_view piece, double width)
    {
        // Toolkits keep widths in fixed point: a sum of parts may be off by
        // a few of its steps, far less than this.
        constexpr double Hair = 0.25;
        double x = 0;
        for (std::size_t k = 0; k < piece.size(); ++k) {
            if (Surrogate(piece[k]))
                return Settled(piece, width, 0);
            x += Of(piece[k]) + (k > 0 ? Kerning(piece[k - 1], piece[k]) : 0);
            if (x > width + Hair)
                return k;
            if (x > width - Hair)
                return Settled(piece, width, k);
        }
        return piece.size();
    }

private:
    // The toolkit's own answer, from a guess near it.
    std::size_t Settled(std::u16string_view piece, double width, std::size_t guess) const
    {
        std::size_t n = guess;
        while (n > 0 && width_(piece.substr(0, n)) > width)
            --n;
        while (n < piece.size() && width_(piece.substr(0, n + 1)) <= width)
            ++n;
        return n;
    }

    double Of(char16_t ch)
    {
        // Latin and Cyrillic, the report's letters, without a lookup.
        constexpr std::size_t Direct = 0x500;
        if (ch < Direct) {
            if (direct_.empty())
                direct_.assign(Direct, std::numeric_limits<double>::quiet_NaN());
            double& known = direct_[ch];
            if (std::isnan(known))
                known = width_(std::u16string_view(&ch, 1));
            return known;
        }
        const auto found = others_.find(ch);
        if (found != others_.end())
            return found->second;
        return others_[ch] = width_(std::u16string_view(&ch, 1));
    }

    double Kerning(char16_t a, char16_t b)
    {
        const std::uint32_t key = (static_cast<std::uint32_t>(a) << 16) | b;
        const auto found = pairs_.find(key);
        if (found != pairs_.end())
            return found->second;
        const char16_t pair[] = {a, b};
        return pairs_[key] = width_(std::u16string_view(pair, 2)) - Of(a) - Of(b);
    }

    WidthOf width_;
    std::vector<double> direct_;
    std::unordered_map<char16_t, double> others_;
    std::unordered_map<std::uint32_t, double> pairs_;
};

}  // namespace

Measure RememberingMeasure(WidthOf width, double rowHeight)
{
    // Shared: the model and the front end hold copies of one measure.
    auto widths = std::make_shared<Widths>(width);
    Measure measure;
    measure.fit
        = [widths](std::u16string_view piece, double room) { return widths->Fit(piece, room); };
    measure.width = std::move(width);
    measure.rowHeight = rowHeight;
    return measure;
}

}  // namespace kelmora::report
