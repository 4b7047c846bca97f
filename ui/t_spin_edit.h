#pragma once
// The counters for rows and columns on the counter rule: a sign and digits
// may be typed or pasted, the text is rewritten when focus leaves only if
// clamping changed the number it reads as, Value() always reads the current
// text, so a handler never sees a stale or unclamped value, and a step
// (arrow key, arrow button, wheel) starts from the text as it stands. The
// spin box's own value follows the text too, so that what an assistive tool
// reads as the value is what "Создать" reads.

#include <QSpinBox>

namespace kelmora::qt {

class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    // Over the counter rule's range, showing its start value.
    explicit TSpinEdit(QWidget* parent = nullptr);

    // The text as a decimal number clamped into 2..10; 2 when the text is
    // not a number.
    int Value() const;

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The edit's text, the caret kept in place.
    void SetText(const QString& text);
};

}  // namespace kelmora::qt
