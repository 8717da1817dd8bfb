#include "platform/StaticWidget.h"

#include "platform/Gdi.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>


StaticWidget::StaticWidget(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    keepGreyReadable();
    keepInkInside();
}

void StaticWidget::setText(const QString& text)
{
    QLabel::setText(text);
    keepInkInside();
}

void StaticWidget::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    keepInkInside();
}

void StaticWidget::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        keepGreyReadable();
    if (event->type() == QEvent::FontChange)
        keepInkInside();
}

// Whether the line's letters reach within two pixels of its top, where
// rendering rounds them out of the label, and the label has the height to
// hold them whole when centred.
void StaticWidget::keepInkInside()
{
    const QString shown = text();
    bool reachesTop = false;
    if (!shown.isEmpty() && !wordWrap() && !shown.contains(QLatin1Char('\n')) && textFormat() != Qt::RichText) {
        const QFontMetricsF metrics(font());
        const QRectF ink = metrics.tightBoundingRect(QString(shown).remove(QLatin1Char('&')));
        reachesTop = -ink.top() > metrics.ascent() - 2 && ink.height() + 2 <= contentsRect().height();
    }
    const Qt::Alignment across = alignment() & Qt::AlignHorizontal_Mask;
    const Qt::Alignment wanted = across | (reachesTop ? Qt::AlignVCenter : Qt::AlignTop);
    if (alignment() != wanted)
        setAlignment(wanted);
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
