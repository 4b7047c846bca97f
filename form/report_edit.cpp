/*
 * Answers an edit control's questions from a ReportModel, which holds the text, rows, caret and
 * selection; SelectAsked alone changes it. Rows and offsets mostly arrive signed, and negative
 * ones are settled before a cast to std::size_t, which would turn them into huge values past the
 * end. The packing functions need no model.
 */
#include "form/report_edit.h"

#include <algorithm>

namespace kelmora::report {
namespace {

std::size_t CaretRow(const ReportModel& model) { return model.RowOf(model.Caret()); }

std::size_t RowLength(const ReportModel& model, std::size_t row)
{
    return model.RowEnd(row) - model.RowStart(row);
}

// Goes through a signed 16-bit number so that a negative place keeps its bit pattern: -5 gives
// 0xFFFB.
std::uint16_t Clamped16(double pixels)
{
    return static_cast<std::uint16_t>(
        static_cast<std::int16_t>(std::clamp(pixels, -32768.0, 32767.0)));
}

}  // namespace

std::optional<std::size_t> RowStartAsked(const ReportModel& model, long long row)
{
    if (row < 0)
        return model.RowStart(CaretRow(model));
    if (static_cast<std::size_t>(row) >= model.RowCount())
        return std::nullopt;
    return model.RowStart(static_cast<std::size_t>(row));
}

std::size_t RowOfAsked(const ReportModel& model, long long at)
{
    if (at < 0)
        return CaretRow(model);
    return model.RowOf(std::min(static_cast<std::size_t>(at), model.Text().Size()));
}

std::size_t RowLengthAsked(const ReportModel& model, long long at)
{
    if (at == -1) {
        const Span s = model.Selection();
        const std::size_t last = model.RowOf(s.to);
        const std::size_t lastEnd = model.RowEnd(last);
        // With rows spanning 0 to 6 and 8 to 14 and a selection from 3 to 12, this gives 3 + (14 -
        // 12) = 5. The min keeps the unsigned subtraction from wrapping when the selection ends
        // beyond the row's end.
        return s.from - model.RowStart(model.RowOf(s.from)) + lastEnd - std::min(s.to, lastEnd);
    }
    const std::size_t position
        = at < 0 ? 0 : std::min(static_cast<std::size_t>(at), model.Text().Size());
    return RowLength(model, model.RowOf(position));
}

std::optional<std::u16string_view> RowTextAsked(const ReportModel& model, long long row)
{
    if (row >= static_cast<long long>(model.RowCount()))
        return std::nullopt;
    return model.RowText(row < 0 ? CaretRow(model) : static_cast<std::size_t>(row));
}

void SelectAsked(ReportModel& model, long long from, long long to)
{
    // Selecting from the caret to itself leaves an empty selection there, whatever `to` holds.
    const auto caret = static_cast<long long>(model.Caret());
    if (from < 0)
        model.Select(caret, caret);
    else
        model.Select(from, to < 0 ? static_cast<long long>(model.Text().Size()) : to);
}

std::int32_t PackedSelection(Span selection)
{
    if (selection.to > 0xFFFF)
        return -1;
    // A selection from 3 to 8 packs as 0x00080003.
    return static_cast<std::int32_t>(PackedPair(selection.from, selection.to));
}

std::uint32_t PackedPair(std::size_t low, std::size_t high)
{
    return static_cast<std::uint32_t>(low & 0xFFFF)
        | static_cast<std::uint32_t>((high & 0xFFFF) << 16);
}

std::uint32_t PackedPlace(Point place)
{
    return PackedPair(Clamped16(place.x), Clamped16(place.y));
}

std::optional<Point> CharPlaceAsked(const ReportModel& model, std::size_t at)
{
    if (at >= model.Text().Size())
        return std::nullopt;
    return model.PlaceOf(at);
}

}  // namespace kelmora::report
