#pragma once
// An input cell: at most three digits under the mask "000; " (each digit
// optional, an empty place shown as a blank), sized 25 by the font's line
// height plus 8.

#include <QLineEdit>

class TMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TMaskEdit(QWidget* parent);

    // The cell's value as the run converts it: the shown text, inner and
    // leading blanks kept, trailing blanks removed.
    QString Text() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
