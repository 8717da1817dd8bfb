#include "platform/SpinArrows.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

SpinArrows::SpinArrows(QWidget* parent) : QWidget(parent)
{
    repeat_.setTimerType(Qt::PreciseTimer);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        repeat_.setInterval(50);
        step();
    });
}

void SpinArrows::step()
{
    // Arrows that take no focus lose no focus to a box that a step opens: the
    // box stops them instead.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window()) {
        stop();
        return;
    }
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
}

void SpinArrows::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    held_ = event->position().y() < height() / 2 ? lineUp : lineDown;
    update();
    step();
    repeat_.start(250);
}

void SpinArrows::mouseReleaseEvent(QMouseEvent*) { stop(); }

void SpinArrows::stop()
{
    repeat_.stop();
    held_ = -1;
    update();
}
