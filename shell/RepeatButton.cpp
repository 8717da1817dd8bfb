/*
 * Turns a held left button into a run of clicks: filterEvent starts and stops a timer, and each
 * tick sends a click and sets the pace of the next.
 */
#include "shell/RepeatButton.h"

#include <QMouseEvent>

void RepeatButton::bind(QWidget* widget)
{
    TButton::bind(widget);
    watchEvents();
}

bool RepeatButton::filterEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt reports a quick second press as a double click, so that must start the repeat too.
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            break;
        defaultProcessing(event);   // pressed look, focus and the mouse
        startRepeat();
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            break;
        stopRepeat();
        defaultProcessing(event);   // the click, when released over the button
        return true;
    case QEvent::FocusOut:
        if (repeating)
            stopRepeat();
        break;
    default:
        break;
    }
    return TButton::filterEvent(event);
}

void RepeatButton::startRepeat()
{
    repeating = 1;
    tickCount = 0;
    setTimer(timerId, firstDelay);
}

void RepeatButton::stopRepeat()
{
    repeating = 0;
    killTimer(timerId);
}

void RepeatButton::onRepeatTick()
{
    sendClick();   // handled before it returns; a message box on the way stops the repeat
    if (tickCount < ticksAtFirstPace)
        ++tickCount;
    // Ticks come at about 250, 500 and 750 ms, then 800, 850. Counting on to 4 keeps this switch
    // from running twice. If the click stopped the repeat, the timer must not start again.
    if (tickCount == ticksAtFirstPace && repeating) {
        killTimer(timerId);
        setTimer(timerId, repeatInterval);
        tickCount = ticksAtFirstPace + 1;
    }
}
