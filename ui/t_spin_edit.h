#pragma once
// The counters for rows and columns on the counter rule: a sign and digits
// may be typed or pasted, the text is clamped into the range when focus
// leaves, Value() always reads the current text, so a handler never sees a
// stale or unclamped value, and a step (arrow key, arrow button, wheel)
// starts from the text as it stands.

#include <QSpinBox>

namespace kelmora::qt {

class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    // The text as a decimal number clamped into 2..10; 2 when the text is
    // not a number.
    int Value() const;

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};

}  // namespace kelmora::qt
