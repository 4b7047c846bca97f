/*
 * Edits an input cell as a value: each function takes a cell or a text and returns the changed
 * cell, with no state kept between calls. Incoming cells pass through Normalised first, which
 * makes the later indexing by caret safe to rely on. Typing, whole-text replacement and edits
 * learned of afterwards all end in PutInCell, so they follow the same overwriting rule.
 */
#include "form/cell_edit.h"

#include <algorithm>

namespace kelmora {
namespace {

// The caret may stand on either side of the anchor, depending on which way the selection was
// extended.
int SelectionStart(const CellEdit& cell) { return std::min(cell.caret, cell.anchor); }
int SelectionEnd(const CellEdit& cell) { return std::max(cell.caret, cell.anchor); }

// Blanks the selection and puts the caret at its start.
CellEdit BlankSelection(CellEdit cell)
{
    const int start = SelectionStart(cell);
    for (int k = start; k < SelectionEnd(cell); ++k)
        cell.places[static_cast<std::size_t>(k)] = CellBlank;
    cell.caret = start;
    cell.anchor = start;
    return cell;
}

CellEdit Normalised(CellEdit cell)
{
    // Cuts or pads to exactly CellDigits places, so "7" becomes "7" and two blanks. Caret and
    // anchor may equal CellDigits, one past the last place.
    cell.places.resize(CellDigits, CellBlank);
    for (char& place : cell.places)
        if (!CellTakes(static_cast<unsigned char>(place)))
            place = CellBlank;
    cell.caret = std::clamp(cell.caret, 0, CellDigits);
    cell.anchor = std::clamp(cell.anchor, 0, CellDigits);
    return cell;
}

}  // namespace

CellEdit CellShowing(std::string_view text, int caret)
{
    CellEdit cell;
    cell.places = std::string(text.substr(0, CellDigits));
    cell.caret = caret;
    cell.anchor = caret;
    return Normalised(cell);
}

CellEdit PutInCell(CellEdit cell, std::u32string_view text)
{
    cell = BlankSelection(Normalised(std::move(cell)));
    for (const char32_t ch : text) {
        // The caret can already stand past the last place, so this test must precede the write;
        // the remaining text is dropped.
        if (cell.caret >= CellDigits)
            break;
        if (!CellTakes(ch))
            continue;
        cell.places[static_cast<std::size_t>(cell.caret)] = static_cast<char>(ch);
        ++cell.caret;
    }
    cell.anchor = cell.caret;
    return cell;
}

CellEdit SetCellText(std::u32string_view text) { return PutInCell(CellEdit{}, text); }

CellEdit PutInCellAfter(
    std::string_view shown, std::u32string_view now, std::u32string_view put, std::size_t end)
{
    const std::u32string wide(shown.begin(), shown.end());
    const std::u32string_view before = wide;
    // What of the shown text stands around the text put in.
    const std::size_t kept = now.size() - std::min(put.size(), now.size());
    // The size tests come first because the subtractions are unsigned and substr throws past the
    // end; the comparison with `put` is reached only when they hold.
    if (end > now.size() || end < put.size() || kept > before.size() || end - put.size() > kept
        || now.substr(end - put.size(), put.size()) != put)
        return SetCellText(now);
    const std::size_t start = end - put.size();
    // Shown "123", now "1923", put "9" ending at 2: kept is 3, start 1 and replacedEnd 1, a pure
    // insertion. Typing over the place then gives "193".
    const std::size_t replacedEnd = start + (before.size() - kept);
    if (now.substr(0, start) != before.substr(0, start)
        || now.substr(end) != before.substr(replacedEnd))
        return SetCellText(now);
    CellEdit cell = CellShowing(shown);
    // Selects the replaced stretch, so PutInCell blanks it before writing.
    cell.anchor = static_cast<int>(start);
    cell.caret = static_cast<int>(replacedEnd);
    return PutInCell(std::move(cell), put);
}

CellEdit EraseInCell(CellEdit cell, CellErase way)
{
    cell = Normalised(std::move(cell));
    if (cell.caret != cell.anchor)
        return BlankSelection(std::move(cell));
    if (way == CellErase::Backward) {
        if (cell.caret == 0)
            return cell;
        --cell.caret;
    } else if (cell.caret == CellDigits) {
        return cell;
    }
    // Later digits don't move up: Delete at caret 1 turns "123" into "1 3", and Backspace there
    // gives " 23".
    cell.places[static_cast<std::size_t>(cell.caret)] = CellBlank;
    cell.anchor = cell.caret;
    return cell;
}

CellEdit MoveInCell(CellEdit cell, int by, bool select)
{
    cell = Normalised(std::move(cell));
    // Collapsing uses up the key press: with anchor 1 and caret 3, Left lands on 1, not 0.
    if (!select && cell.caret != cell.anchor)
        cell.caret = by < 0 ? SelectionStart(cell) : SelectionEnd(cell);
    else
        cell.caret = std::clamp(cell.caret + by, 0, CellDigits);
    if (!select)
        cell.anchor = cell.caret;
    return cell;
}

int CellClickPlace(std::string_view places, int place)
{
    const auto typed = static_cast<int>(CellValueText(places).size());
    return std::clamp(place, 0, typed);
}

std::string_view CellEditText(const CellEdit& cell) { return CellValueText(cell.places); }

}  // namespace kelmora
