#include "input_grid.h"

#include <QWidget>

#include "grid_layout.h"
#include "t_mask_edit.h"

void CreateGridCells(QWidget& clientArea, int R, int C)
{
    for (const kelmora::CellId& cell : kelmora::GridCells(R, C)) {
        auto* edit = new TMaskEdit(&clientArea);
        edit->setObjectName(QString::fromStdString(kelmora::CellName(cell)));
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
