#include "ui/computation_run.h"

#include "ui/t_mask_edit.h"
#include "ui/t_memo.h"

namespace kelmora::qt {

std::vector<CellText> GatherCells(const QWidget& clientArea)
{
    std::vector<CellText> cells;
    // children() keeps creation order: the seven controls of the form, then
    // the cells in the order the grid made them.
    for (const QObject* child : clientArea.children())
        if (const auto* edit = qobject_cast<const TMaskEdit*>(child))
            cells.push_back({edit->objectName().toStdString(), edit->displayText().toStdString()});
    return cells;
}

void AppendToMemo(TMemo& memo, const std::string& report)
{
    memo.Append(QString::fromStdString(report));
}

}  // namespace kelmora::qt
