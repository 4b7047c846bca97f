#include "form/cell_edit.h"

#include <algorithm>

namespace kelmora {
namespace {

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
    cell.places[static_cast<std::size_t>(cell.caret)] = CellBlank;
    cell.anchor = cell.caret;
    return cell;
}

CellEdit MoveInCell(CellEdit cell, int by, bool select)
{
    cell = Normalised(std::move(cell));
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
