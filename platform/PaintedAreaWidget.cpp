#include "platform/PaintedAreaWidget.h"

#include "platform/AccessibleTable.h"
#include "platform/Gdi.h"
#include "platform/NavigationKey.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PaintedAreaWidget::PaintedAreaWidget(QWidget* parent) : QWidget(parent) {}

// The focus mark reads against the window's background at 3:1 or more, as
// marks of the interface must: in the scheme's highlight where that does,
// else in its text colour.
void PaintedAreaWidget::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    const QPalette& p = palette();
    const QColor background = p.color(QPalette::Window), highlight = p.color(QPalette::Highlight);
    const QColor mark = contrastRatio(highlight, background) >= visibleEdgeContrast ? highlight : p.color(QPalette::WindowText);
    QPainter painter(this);
    QPen pen(mark, markWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(markWidth / 2.0, markWidth / 2.0, -markWidth / 2.0, -markWidth / 2.0));
}

void PaintedAreaWidget::keyPressEvent(QKeyEvent* event)
{
    static const std::pair<int, NavigationKey> keys[] = {
        {Qt::Key_Left, NavigationKey::left},       {Qt::Key_Right, NavigationKey::right},
        {Qt::Key_Up, NavigationKey::up},           {Qt::Key_Down, NavigationKey::down},
        {Qt::Key_PageUp, NavigationKey::pageUp},   {Qt::Key_PageDown, NavigationKey::pageDown},
        {Qt::Key_Home, NavigationKey::home},       {Qt::Key_End, NavigationKey::end},
    };
    if (!(event->modifiers() & ~Qt::KeypadModifier))
        for (const auto& [key, navigation] : keys)
            if (event->key() == key) {
                emit navigationKey(int(navigation));
                return;
            }
    QWidget::keyPressEvent(event);
}

// The table the area stands for is told focused as a whole once the focus
// has come; its selected cell then takes it, after that.
void PaintedAreaWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    QMetaObject::invokeMethod(this, [this] { tellFocusedCell(this); }, Qt::QueuedConnection);
}

void PaintedAreaWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    tellCellsInView(this);
}

// The press has given the focus already; the click is the dialog's.
void PaintedAreaWidget::mousePressEvent(QMouseEvent* event) { event->ignore(); }
