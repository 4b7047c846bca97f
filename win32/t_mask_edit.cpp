#include "win32/t_mask_edit.h"

#include "form/cell_rule.h"
#include "win32/input_filter.h"
#include "win32/wide_text.h"

namespace kelmora::win32 {

void TMaskEdit::Create(
    HWND parent, const kelmora::CellId& cell, POINT at, int height, int id, HFONT font)
{
    HWND edit = Control::Create(parent, kelmora::CellName(cell),
        {L"EDIT", L"", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
            {at.x, at.y, at.x + kelmora::CellWidth, at.y + height}, id},
        font);
    // Three digits in a 25-pixel cell need the edit's own margins.
    SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
}

std::string TMaskEdit::Text() const { return Narrow(WindowText(Handle())); }

void TMaskEdit::OnCommand(int code)
{
    if (code == EN_UPDATE)
        KeepInput(Handle(), kelmora::KeepCellText);
}

}  // namespace kelmora::win32
