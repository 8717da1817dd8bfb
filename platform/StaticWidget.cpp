#include "platform/StaticWidget.h"

#include "platform/Gdi.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

StaticWidget::StaticWidget(const QString& text, QWidget* parent) : QLabel(text, parent) { keepGreyReadable(); }

void StaticWidget::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        keepGreyReadable();
}

void StaticWidget::keepGreyReadable()
{
    const QColor background = palette().color(QPalette::Active, backgroundRole());
    const QColor text = palette().color(QPalette::Active, foregroundRole());
    const QColor grey = mixWithContrast(text, background, background, readableTextContrast);
    if (palette().color(QPalette::Disabled, foregroundRole()) == grey)
        return;   // also ends the change event that setting it raises
    QPalette readable = palette();
    readable.setColor(QPalette::Disabled, foregroundRole(), grey);
    setPalette(readable);
}

void StaticWidget::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
