#include "platform/RadioWidget.h"

#include "platform/Gdi.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

void RadioWidget::paintEvent(QPaintEvent* event)
{
    QRadioButton::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect circle = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    const QColor background = palette().color(backgroundRole());
    const QColor text = palette().color(QPalette::Active, QPalette::WindowText);
    const QColor edge = mixWithContrast(text, background, background, visibleEdgeContrast);
    // Every button's edge is the same antialiased circle: drawn once for its
    // size, colour and density, and copied.
    QPainter painter(this);
    const qreal scale = painter.deviceTransform().m11();
    const QString key = QStringLiteral("tarvin-radio-edge-%1-%2-%3-%4")
                            .arg(circle.width())
                            .arg(circle.height())
                            .arg(edge.rgba(), 0, 16)
                            .arg(scale);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(circle.size() * scale);
        picture.setDevicePixelRatio(scale);
        picture.fill(Qt::transparent);
        QPainter drawing(&picture);
        drawing.setRenderHint(QPainter::Antialiasing);
        drawing.setPen(QPen(edge, 1.2));
        drawing.setBrush(Qt::NoBrush);
        drawing.drawEllipse(QRectF(QPointF(0, 0), circle.size()).adjusted(1, 1, -1, -1));
        drawing.end();
        QPixmapCache::insert(key, picture);
    }
    painter.drawPixmap(circle.topLeft(), picture);
}

void RadioWidget::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: step = -1; break;
    case Qt::Key_Right:
    case Qt::Key_Down: step = 1; break;
    default: break;
    }
    const QList<QAbstractButton*> buttons = group() ? group()->buttons() : QList<QAbstractButton*>{};
    if (step == 0 || buttons.size() < 2) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    const int count = int(buttons.size());
    for (int i = 1; i < count; ++i) {
        QAbstractButton* next = buttons[((buttons.indexOf(this) + step * i) % count + count) % count];
        if (next->isEnabled() && next->isVisible()) {
            next->setFocus(Qt::OtherFocusReason);
            if (!next->isChecked())
                next->click();
            break;
        }
    }
}
