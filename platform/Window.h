#pragma once
// The part of a window that every window and control of the program shares:
// its text, enabled state, focus, rectangles and invalidation.

#include "platform/Geometry.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class TWindow {
public:
    TWindow();
    virtual ~TWindow();
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    QWidget* widget() const { return widget_; }
    bool hasWindow() const { return widget_ != nullptr; }

    void setWindowText(const QString& text);
    QString windowText() const;
    void enableWindow(bool enable);
    void setFocus();

    TRect windowRect() const;                      // screen coordinates
    TPoint screenToClient(TPoint point) const;
    void moveWindow(const TRect& rect);            // in its parent's client coordinates
    void invalidateRect(const TRect& rect);
    void destroyWindow();

protected:
    void attach(QWidget* widget);

private:
    QPointer<QWidget> widget_;
    QPointer<QWidget> doomed_;                     // destroyed, its deletion still to come
};
