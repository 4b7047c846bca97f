#include "computation_run.h"

#include <QPlainTextEdit>

#include "cell_name.h"
#include "cell_slot.h"
#include "number_text.h"
#include "t_mask_edit.h"

void ReadGrid(const QWidget& clientArea, kelmora::ProblemState& state, int R, int C)
{
    // children() keeps creation order: the seven controls of the form, then
    // the cells in the order the grid made them.
    for (QObject* child : clientArea.children()) {
        const auto* edit = qobject_cast<const TMaskEdit*>(child);
        if (!edit)
            continue;
        const std::int32_t value = kelmora::StrToInt(edit->Text().toStdString());
        const auto cell = kelmora::ParseCellName(edit->objectName().toStdString());
        if (std::int32_t* slot = cell ? kelmora::CellSlot(state, *cell, R, C) : nullptr)
            *slot = value;
    }
}

void AppendToMemo(QPlainTextEdit& memo, const kelmora::ReportLines& lines)
{
    if (lines.Count() == 0)
        return;
    // One paragraph per line; appending in one go lays out only the new text.
    const std::string_view text = lines.Text();
    memo.appendPlainText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}
