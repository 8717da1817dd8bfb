#include "platform/Window.h"

#include "platform/EventRelay.h"

#include <QTimerEvent>

#include <utility>

bool EventRelay::eventFilter(QObject*, QEvent* event)
{
    if (event == passing)
        return false;
    return window_.filterEvent(event);
}

TWindow::TWindow() = default;

TWindow::~TWindow()
{
    if (widget_ && relay_)
        widget_->removeEventFilter(relay_.get());
    delete doomed_.data();
}

void TWindow::attach(QWidget* widget) { widget_ = widget; }

void TWindow::watchEvents()
{
    if (!relay_) {
        relay_ = std::make_unique<EventRelay>(*this);
        widget_->installEventFilter(relay_.get());
    }
}

bool TWindow::filterEvent(QEvent* event)
{
    if (event->type() == QEvent::Timer) {
        const int qtId = static_cast<QTimerEvent*>(event)->timerId();
        for (const auto& [id, running] : timers_)
            if (running == qtId) {
                evTimer(id);
                return true;
            }
    }
    return false;
}

bool TWindow::defaultProcessing(QEvent* event)
{
    // Only this event passes the relay untouched; others that arrive while
    // the widget handles it (a message box's focus change) are seen as usual.
    const QEvent* outer = std::exchange(relay_->passing, event);
    QObject* target = widget_;
    const bool handled = target->event(event);
    relay_->passing = outer;
    return handled;
}

void TWindow::setWindowText(const QString& text)
{
    if (widget_)
        widget_->setProperty("text", text);
}

QString TWindow::windowText() const { return widget_ ? widget_->property("text").toString() : QString(); }

void TWindow::enableWindow(bool enable)
{
    if (widget_)
        widget_->setEnabled(enable);
}

void TWindow::setFocus()
{
    if (widget_)
        widget_->setFocus(Qt::OtherFocusReason);
}

bool TWindow::hasFocus() const { return widget_ && widget_->hasFocus(); }

TRect TWindow::windowRect() const
{
    if (!widget_)
        return {};
    const QRect frame = widget_->isWindow() ? widget_->frameGeometry() : widget_->geometry();
    const QPoint topLeft = widget_->isWindow() ? frame.topLeft() : widget_->mapToGlobal(QPoint(0, 0));
    return {topLeft.x(), topLeft.y(), topLeft.x() + frame.width(), topLeft.y() + frame.height()};
}

TPoint TWindow::screenToClient(TPoint point) const
{
    if (!widget_)
        return point;
    const QPoint local = widget_->mapFromGlobal(QPoint(point.x, point.y));
    return {local.x(), local.y()};
}

void TWindow::invalidateRect(const TRect& rect, bool)
{
    // The widget fills its background before every paint, so each update erases.
    if (widget_)
        widget_->update(QRect(rect.left, rect.top, rect.width(), rect.height()));
}

void TWindow::destroyWindow()
{
    for (const auto& [id, qtId] : timers_)
        if (widget_)
            widget_->killTimer(qtId);
    timers_.clear();
    if (QWidget* w = widget_.data()) {
        if (relay_)
            w->removeEventFilter(relay_.get());
        // The window may be destroyed from inside one of its own events.
        w->hide();
        w->deleteLater();
        doomed_ = w;
        widget_ = nullptr;
    }
}

void TWindow::setTimer(int id, int milliseconds)
{
    if (!widget_)
        return;
    watchEvents();
    killTimer(id);
    timers_[id] = widget_->startTimer(milliseconds, Qt::PreciseTimer);
}

void TWindow::killTimer(int id)
{
    const auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    if (widget_)
        widget_->killTimer(it->second);
    timers_.erase(it);
}
