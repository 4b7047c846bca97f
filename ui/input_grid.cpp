#include "ui/input_grid.h"

#include <QWidget>

#include "form/grid_layout.h"
#include "ui/t_mask_edit.h"

namespace {

// What a screen reader says for a cell: its role and its place.
QString SpokenName(const kelmora::CellId& cell)
{
    switch (cell.kind) {
    case kelmora::CellKind::Cost:
        return QStringLiteral("Стоимость, строка %1, столбец %2").arg(cell.row).arg(cell.col);
    case kelmora::CellKind::Supply:
        return QStringLiteral("Запас, строка %1").arg(cell.row);
    case kelmora::CellKind::Demand:
        return QStringLiteral("Потребность, столбец %1").arg(cell.col);
    }
    return {};
}

}  // namespace

void CreateGridCells(QWidget& clientArea, int R, int C)
{
    for (const kelmora::CellId& cell : kelmora::GridCells(R, C)) {
        auto* edit = new TMaskEdit(&clientArea);
        edit->setObjectName(QString::fromStdString(kelmora::CellName(cell)));
        edit->setAccessibleName(SpokenName(cell));
        const kelmora::Point at = kelmora::CellPosition(cell, R, C);
        edit->move(at.x, at.y);
        edit->show();
    }
}

void FitClientArea(QWidget& clientArea)
{
    QRect shown;
    for (const QWidget* child : clientArea.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            shown |= child->geometry();
    clientArea.resize(shown.right() + 1, shown.bottom() + 1);
}
