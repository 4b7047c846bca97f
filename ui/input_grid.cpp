/*
 * Makes grid cells as children of the client area, which owns them, and sizes that area to reach
 * its furthest unhidden child.
 */
#include "ui/input_grid.h"

#include <QWidget>

#include "form/grid_screen.h"
#include "ui/t_mask_edit.h"

namespace kelmora::qt {

TMaskEdit* CreateCell(QWidget& clientArea, const GridCell& cell)
{
    auto* edit = new TMaskEdit(&clientArea);
    edit->setObjectName(QString::fromStdString(cell.name));
    edit->setAccessibleName(QString::fromStdString(cell.spokenName));
    edit->move(cell.place.x, cell.place.y);
    edit->show();
    return edit;
}

void FitClientArea(QWidget& clientArea)
{
    QRect shown;
    for (const QWidget* child : clientArea.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            shown |= child->geometry();
    // QRect's right() is left + width - 1, hence the added one; with every child hidden the size
    // is 0 by 0.
    clientArea.resize(shown.right() + 1, shown.bottom() + 1);
}

}  // namespace kelmora::qt
