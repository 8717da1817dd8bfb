#pragma once

#include <QObject>

class TWindow;

// Hands a widget's events to the TWindow that owns it.
class EventRelay : public QObject {
    Q_OBJECT
public:
    explicit EventRelay(TWindow& window) : window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    const QEvent* passing = nullptr;   // the event the widget is handling by default

private:
    TWindow& window_;
};
