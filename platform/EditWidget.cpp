#include "platform/EditWidget.h"

#include "platform/SpinArrows.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

EditWidget::EditWidget(QWidget* parent) : QLineEdit(parent) {}

void EditWidget::filterDigits(bool everyInsertion, char32_t localZero)
{
    QString digits = QStringLiteral("0-9");
    if (localZero != U'0')
        digits += QStringLiteral("\\x{%1}-\\x{%2}").arg(uint(localZero), 0, 16).arg(uint(localZero + 9), 0, 16);
    digits_ = new QRegularExpressionValidator(QRegularExpression(QLatin1Char('[') + digits + QStringLiteral("]*")), this);
    if (!everyInsertion)
        return;
    checksEveryInsertion_ = true;
    setValidator(digits_);
    // Emitted when Qt's check refuses a paste, a drop or an insertion.
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (onRefused)
            onRefused();
    });
}

bool EditWidget::textPassesFilter() const
{
    if (!digits_)
        return true;
    QString current = text();
    int position = 0;
    return digits_->validate(current, position) == QValidator::Acceptable;
}

void EditWidget::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && !(event->modifiers() & ~Qt::KeypadModifier)) {
        emit stepped(event->key() == Qt::Key_Up ? SpinArrows::lineUp : SpinArrows::lineDown);
        return;
    }
    const QString typed = event->text();
    const bool isCharacter = digits_ && !typed.isEmpty() && typed.at(0).isPrint()
                             && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!isCharacter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString before = text();
    const int start = selectionStart() >= 0 ? selectionStart() : cursorPosition();
    const int length = selectedText().size();
    const int cursor = cursorPosition();
    typing_ = true;
    setValidator(nullptr);
    QLineEdit::keyPressEvent(event);   // the character goes in and the change is reported
    typing_ = false;
    if (!textPassesFilter()) {
        setText(before);
        if (length > 0)
            setSelection(start, length);
        else
            setCursorPosition(cursor);
        if (checksEveryInsertion_ && onRefused)
            onRefused();
    }
    setValidator(checksEveryInsertion_ ? digits_ : nullptr);
}

QObject* EditWidget::lineControl() const
{
    for (QObject* child : children())
        if (qstrcmp(child->metaObject()->className(), "QWidgetLineControl") == 0)
            return child;
    return nullptr;
}

void EditWidget::focusInEvent(QFocusEvent* event)
{
    // Tab selects the text, untold: a screen reader says the value with the
    // focus, and again as a selection if it hears one.
    const QSignalBlocker untold(lineControl());
    QLineEdit::focusInEvent(event);
}

void EditWidget::focusOutEvent(QFocusEvent* event)
{
    // The selection stays, as the desktop's edits keep it: Qt's line edit
    // drops it while it still has the screen reader's attention, which
    // then says "Text unselected" as the user leaves.
    QFocusEvent keepingSelection(QEvent::FocusOut, Qt::PopupFocusReason);
    QLineEdit::focusOutEvent(&keepingSelection);
    // A box or popup that opens takes the focus without the user leaving the edit.
    const Qt::FocusReason reason = event->reason();
    if (typing_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (!textPassesFilter() && onInvalidLeave) {
        QTimer::singleShot(0, this, [this] {
            setFocus(Qt::OtherFocusReason);
            onInvalidLeave();
        });
    }
}
