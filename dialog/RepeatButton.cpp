#include "dialog/RepeatButton.h"

#include <QMouseEvent>

// Sees the button's events before the button does and leaves every one of
// them to it: the press still gives the pressed look and the focus, the
// release still gives the click.
class RepeatButton::MouseWatch : public QObject {
public:
    explicit MouseWatch(RepeatButton& button) : button_(button) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        button_.see(*event);
        return false;
    }

private:
    RepeatButton& button_;
};

RepeatButton::RepeatButton(ControlOwner& owner, ControlId id) : TButton(owner, id)
{
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { onRepeatTick(); });
}

RepeatButton::~RepeatButton() = default;

void RepeatButton::bind(QWidget* widget)
{
    TButton::bind(widget);
    watch_ = std::make_unique<MouseWatch>(*this);
    widget->installEventFilter(watch_.get());
}

void RepeatButton::see(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A disabled button sees the press too, but must not act on it.
        if (static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton && widget()->isEnabled())
            startRepeat();
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton)
            stopRepeat();
        break;
    case QEvent::FocusOut:
    case QEvent::Hide:
        stopRepeat();
        break;
    default:
        break;
    }
}

void RepeatButton::startRepeat()
{
    ticks_ = 0;
    timer_.start(firstDelay);
}

void RepeatButton::onRepeatTick()
{
    sendClick();   // handled before it returns; a message box on the way stops the repeat
    if (ticks_ < ticksAtFirstPace && ++ticks_ == ticksAtFirstPace)
        timer_.setInterval(repeatInterval);
}
