#pragma once
// An input cell: at most three digits under the mask "000; " (each digit
// optional, an empty place shown as a blank), sized 25 by the font's line
// height plus 8.

#include <QLineEdit>

namespace kelmora::qt {

class TMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TMaskEdit(QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace kelmora::qt
