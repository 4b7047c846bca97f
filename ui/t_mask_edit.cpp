#include "ui/t_mask_edit.h"

#include <algorithm>

#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include "form/grid_layout.h"
#include "ui/t_mask_edit_accessible.h"

namespace kelmora::qt {
namespace {

// A place holds a digit or a blank, nothing else, whatever reaches the mask
// by a way the cell does not take itself (an assistive tool's edit, say):
// the mask's digit test would take any script's digit, and a NUL.
class CellValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        std::string places;
        for (const QChar ch : input)
            places += CellTakes(ch.unicode()) ? static_cast<char>(ch.unicode()) : CellBlank;
        const QString shown = QString::fromStdString(CellShowing(places).places);
        if (shown != input)
            input = shown;
        return Acceptable;
    }
};

// Every place an optional digit, an empty place shown as a blank: Qt's
// spelling of the mask.
QString CellMask() { return QString(CellDigits, u'0') + u';' + QChar(CellBlank); }

bool IsText(const QKeyEvent& event)
{
    // As a line edit takes a key's text: printable, and not a Ctrl shortcut
    // (AltGr comes as Ctrl+Alt and is text).
    const QString text = event.text();
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    return !text.isEmpty() && text.front().isPrint() && mods != Qt::ControlModifier
        && mods != (Qt::ControlModifier | Qt::ShiftModifier);
}

bool Plain(const QKeyEvent& event)
{
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

TMaskEdit::TMaskEdit(QWidget* parent)
    : QLineEdit(parent)
{
    // Before the mask: setting it tells a screen reader of the new text,
    // and the interface made for that is the one the cell keeps.
    InstallCellAccessibility();
    setInputMask(CellMask());
    setValidator(new CellValidator(this));
    setFixedSize(CellWidth, CellHeight(fontMetrics().height()));
    // QLineEdit keeps two pixels of its own on each side inside the frame;
    // in a 25-pixel cell that scrolls the third digit out of sight, so they
    // are given back to the text.
    setTextMargins(-2, 0, -2, 0);
}

void TMaskEdit::Replace(int start, int end, const QString& text)
{
    if (isReadOnly())
        return;
    CellEdit edit = CellShowing(displayText().toStdString(), end);
    edit.anchor = std::clamp(start, 0, CellDigits);
    edit.caret = std::clamp(end, 0, CellDigits);
    Show(text.isEmpty() ? EraseInCell(edit, CellErase::Forward)
                        : PutInCell(edit, text.toStdU32String()));
}

QRect TMaskEdit::PlaceRect(int place) const
{
    const QString shown = displayText();
    if (place < 0 || place >= shown.size())
        return {};
    // Where QLineEdit draws its text: the style's contents rectangle less the
    // text margins and the edit's own two pixels, which the margins give back.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect area = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                           .marginsRemoved(textMargins())
                           .adjusted(2, 0, -2, 0);
    const QFontMetrics metrics = fontMetrics();
    const int left = area.left() + metrics.horizontalAdvance(shown.left(place));
    const int top = area.top() + (area.height() - metrics.height()) / 2;
    return {left, top, metrics.horizontalAdvance(shown.at(place)), metrics.height()};
}

CellEdit TMaskEdit::Edit() const
{
    CellEdit edit = CellShowing(displayText().toStdString(), cursorPosition());
    if (hasSelectedText())
        edit.anchor = cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
    return edit;
}

void TMaskEdit::Show(const CellEdit& edit)
{
    const QString places = QString::fromStdString(edit.places);
    if (places != displayText()) {
        // Replacing the whole text as an edit keeps it on the undo stack.
        selectAll();
        insert(places);
    }
    if (edit.anchor == edit.caret)
        setCursorPosition(edit.caret);
    else
        setSelection(edit.anchor, edit.caret - edit.anchor);
}

void TMaskEdit::Put(const QString& text) { Show(PutInCell(Edit(), text.toStdU32String())); }

void TMaskEdit::Paste(QClipboard::Mode mode)
{
    if (!isReadOnly())
        Put(QGuiApplication::clipboard()->text(mode));
}

void TMaskEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        Paste(QClipboard::Clipboard);
    } else if (event->key() == Qt::Key_Backspace && Plain(*event)) {
        Show(EraseInCell(Edit(), CellErase::Backward));
    } else if (event->key() == Qt::Key_Delete && Plain(*event)) {
        Show(EraseInCell(Edit(), CellErase::Forward));
    } else if (IsText(*event)) {
        Put(event->text());
    } else {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TMaskEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // A composed text arrives whole; one still being composed goes to the
    // edit, which shows it until it is committed.
    if (event->commitString().isEmpty() || !event->preeditString().isEmpty()
        || event->replacementLength() != 0) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    Put(event->commitString());
    event->accept();
}

void TMaskEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Like any edit field: reached by Tab, typing replaces the content
    // (a masked QLineEdit would only put the caret on the first blank).
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        selectAll();
}

void TMaskEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // A click past the typed digits would leave the caret at the mask's end,
    // where every digit typed is dropped; the rule puts it after the digits.
    if (!hasSelectedText())
        setCursorPosition(CellClickPlace(displayText().toStdString(), cursorPosition()));
}

void TMaskEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection where it is released.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()
        && !isReadOnly()) {
        const std::string places = displayText().toStdString();
        setCursorPosition(CellClickPlace(places, cursorPositionAt(event->position().toPoint())));
        Paste(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TMaskEdit::dropEvent(QDropEvent* event)
{
    if (isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // A drop is a paste where a click at the drop point puts the caret.
    const std::string places = displayText().toStdString();
    const int place = CellClickPlace(places, cursorPositionAt(event->position().toPoint()));
    event->acceptProposedAction();
    Show(PutInCell(CellShowing(places, place), event->mimeData()->text().toStdU32String()));
    // The edit drew a drop caret while the text was dragged over it.
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);
}

void TMaskEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    // The menu's Paste goes through the cell rule, as Ctrl+V does. Qt names
    // its actions only by their texts, which it translates as below.
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) != pasteText)
            continue;
        action->disconnect();
        connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

}  // namespace kelmora::qt
