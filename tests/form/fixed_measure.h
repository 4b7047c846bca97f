#pragma once
// A measure for the report model's tests: every character `each` pixels
// wide, rows 10 pixels high, so that wrapping and places are exact; it
// counts the characters it was asked about.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "form/report_measure.h"
#include "form/report_model.h"

namespace kelmora::testing {

inline report::Measure FixedMeasure(double each, std::shared_ptr<std::size_t> asked = nullptr)
{
    report::Measure measure;
    measure.fit = [each, asked](std::u16string_view piece, double width) {
        if (asked)
            *asked += piece.size();
        return std::min(piece.size(), static_cast<std::size_t>(std::max(0.0, width / each)));
    };
    measure.width
        = [each](std::u16string_view piece) { return each * static_cast<double>(piece.size()); };
    measure.rowHeight = 10;
    return measure;
}

// The text with its '\n' as the policy's line end.
inline std::u16string WithLineEnds(std::u16string_view text, const report::Policy& policy)
{
    std::u16string out;
    for (const char16_t ch : text) {
        if (ch == u'\n')
            out += policy.lineEnd;
        else
            out += ch;
    }
    return out;
}

// A model of the policy's platform, characters 10 pixels wide in an area of
// `columns` characters and `rows` rows, holding `text` appended once.
inline report::ReportModel ModelOf(
    const report::Policy& policy, std::u16string_view text, int columns = 20, int rows = 5)
{
    report::ReportModel model(policy, FixedMeasure(10));
    model.SetArea(10.0 * columns, 10.0 * rows);
    if (!text.empty())
        model.Append(WithLineEnds(text, policy));
    return model;
}

}  // namespace kelmora::testing
