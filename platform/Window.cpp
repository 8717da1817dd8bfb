/*
 * Forwards window operations to a QWidget held by a QPointer, which turns null when the widget is
 * deleted elsewhere; without a widget the calls do nothing or return a neutral value. attach()
 * supplies the widget, and destroyWindow() hands it to a second pointer until its deletion.
 */
#include "platform/Window.h"

TWindow::TWindow() = default;

// Deletes at once a widget whose deleteLater() has not run yet; the pointer is null if it has. A
// widget still attached is left alone.
TWindow::~TWindow() { delete doomed_.data(); }

void TWindow::attach(QWidget* widget) { widget_ = widget; }

void TWindow::setWindowText(const QString& text)
{
    // A widget class without a "text" property stores it as a dynamic one, which windowText()
    // reads back.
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

TRect TWindow::windowRect() const
{
    if (!widget_)
        return {};
    // A child's geometry is relative to its parent, so only its size is used and its corner is
    // mapped to the screen.
    const QRect frame = widget_->isWindow() ? widget_->frameGeometry() : widget_->geometry();
    const QPoint topLeft = widget_->isWindow() ? frame.topLeft() : widget_->mapToGlobal(QPoint(0, 0));
    return toTRect(QRect(topLeft, frame.size()));
}

TPoint TWindow::screenToClient(TPoint point) const
{
    if (!widget_)
        return point;
    return toTPoint(widget_->mapFromGlobal(toQPoint(point)));
}

void TWindow::moveWindow(const TRect& rect)
{
    if (widget_)
        widget_->setGeometry(toQRect(rect));
}

void TWindow::invalidateRect(const TRect& rect)
{
    // The widget fills its background before every paint, so each update erases.
    if (widget_)
        widget_->update(toQRect(rect));
}

void TWindow::destroyWindow()
{
    if (QWidget* w = widget_.data()) {
        // The window may be destroyed from inside one of its own events.
        w->hide();
        w->deleteLater();
        doomed_ = w;
        // hasWindow() turns false here, before the widget itself is gone.
        widget_ = nullptr;
    }
}
