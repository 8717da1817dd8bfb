#pragma once
// The part of a window that every window and control of the program shares:
// its text, enabled state, focus, rectangles, invalidation and timers.

#include "platform/Geometry.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>
#include <memory>

class QEvent;
class EventRelay;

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
    int windowTextLength() const { return windowText().size(); }
    void enableWindow(bool enable);
    void setFocus();
    bool hasFocus() const;

    TRect windowRect() const;                      // screen coordinates
    TPoint screenToClient(TPoint point) const;
    void invalidateRect(const TRect& rect, bool erase);
    void destroyWindow();

    void setTimer(int id, int milliseconds);
    void killTimer(int id);

protected:
    void attach(QWidget* widget);
    // Sees every event of the window before the widget does; true means handled.
    virtual bool filterEvent(QEvent* event);
    virtual void evTimer(int) {}
    // The widget handles the event as it would without the program.
    bool defaultProcessing(QEvent* event);
    void watchEvents();

private:
    friend class EventRelay;
    QPointer<QWidget> widget_;
    QPointer<QWidget> doomed_;                     // destroyed, its deletion still to come
    std::unique_ptr<EventRelay> relay_;
    std::map<int, int> timers_;                    // program id -> Qt id
};
