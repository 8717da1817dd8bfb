#include "platform/SpinArrows.h"

#include "platform/MessageBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

SpinArrows::SpinArrows(QWidget* parent) : QWidget(parent)
{
    repeat_.setTimerType(Qt::PreciseTimer);
    repeat_.setSingleShot(true);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        // A box that something else opened over the window has the mouse now.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window())
            stop();
        else
            step(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, this));
    });
}

// The next step is timed from the end of this one, so that none comes while
// a box that this one opened is up. Such a box ends the repeat until the
// next press: on the desktop it took the focus, and the press with it, from
// arrows that had the focus; these take none, and the window system gives
// them no release while the box is up.
void SpinArrows::step(int msToNext)
{
    const unsigned long boxesBefore = messageBoxCount();
    emit scrolled(held_);
    if (messageBoxCount() != boxesBefore)
        stop();
    else if (held_ >= 0)
        repeat_.start(msToNext);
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
    // Held, the arrow repeats at the pace of the style's own spin boxes.
    step(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, this));
}

void SpinArrows::mouseReleaseEvent(QMouseEvent*) { stop(); }

void SpinArrows::stop()
{
    repeat_.stop();
    held_ = -1;
    update();
}
