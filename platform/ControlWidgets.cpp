#include "platform/ControlWidgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

bool EditWidget::textPassesFilter() const
{
    if (!accepts_)
        return true;
    const QString current = text();
    return std::all_of(current.begin(), current.end(), accepts_);
}

void EditWidget::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool isCharacter = accepts_ && !typed.isEmpty() && typed.at(0).isPrint()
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
    QLineEdit::keyPressEvent(event);   // the character goes in and the change is reported
    typing_ = false;
    if (!textPassesFilter()) {
        setText(before);
        if (length > 0)
            setSelection(start, length);
        else
            setCursorPosition(cursor);
    }
}

void EditWidget::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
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

void RadioWidget::keyPressEvent(QKeyEvent* event)
{
    QRadioButton::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (auto* moved = qobject_cast<QRadioButton*>(QApplication::focusWidget());
            moved && moved != this && moved->group() == group() && !moved->isChecked())
            moved->click();
        break;
    default:
        break;
    }
}

namespace {
// Told to screen readers as a spin box whose increase and decrease step the value.
class SpinArrowsAccessible : public QAccessibleWidget {
public:
    explicit SpinArrowsAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::SpinBox) {}
    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    void doAction(const QString& name) override
    {
        auto* arrows = static_cast<SpinArrows*>(widget());
        if (name == increaseAction())
            arrows->scroll(SpinArrows::lineUp);
        else if (name == decreaseAction())
            arrows->scroll(SpinArrows::lineDown);
    }
};

QAccessibleInterface* spinArrowsAccessible(const QString&, QObject* object)
{
    auto* arrows = qobject_cast<SpinArrows*>(object);
    return arrows ? new SpinArrowsAccessible(arrows) : nullptr;
}
}

SpinArrows::SpinArrows(QWidget* parent) : QWidget(parent)
{
    static const bool described = (QAccessible::installFactory(spinArrowsAccessible), true);
    Q_UNUSED(described);
    repeat_.setTimerType(Qt::PreciseTimer);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        repeat_.setInterval(50);
        step();
    });
}

void SpinArrows::step()
{
    if (held_ >= 0)
        emit scrolled(held_);
}

void SpinArrows::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int half = height() / 2;
    const QRect halves[] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        button.state |= (held_ == i) ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[i].adjusted(2, 1, -2, -1);
        style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &arrow,
                               &painter, this);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void SpinArrows::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (focusPolicy() != Qt::NoFocus)
        setFocus(Qt::MouseFocusReason);
    held_ = event->position().y() < height() / 2 ? lineUp : lineDown;
    update();
    step();
    repeat_.start(250);
}

void SpinArrows::mouseReleaseEvent(QMouseEvent*) { stop(); }

// A message box that opens on a step takes the focus and the release with it.
void SpinArrows::focusOutEvent(QFocusEvent* event)
{
    stop();
    QWidget::focusOutEvent(event);
}

void SpinArrows::stop()
{
    repeat_.stop();
    held_ = -1;
    update();
}

void SpinArrows::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
        scroll(lineUp);
    else if (event->key() == Qt::Key_Down)
        scroll(lineDown);
    else
        QWidget::keyPressEvent(event);
}
