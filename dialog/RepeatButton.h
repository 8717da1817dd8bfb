#pragma once
// A push button that keeps clicking while the left mouse button holds it
// down: after 250 ms, twice more at that pace, then every 50 ms. Every press
// ends with the ordinary click on release over the button; a release, or the
// loss of the focus (a message box takes it), stops the repeat.

#include "platform/Controls.h"

#include <QTimer>

#include <memory>

class RepeatButton : public TButton {
public:
    static constexpr int firstDelay = 250;
    static constexpr int repeatInterval = 50;
    static constexpr int ticksAtFirstPace = 3;

    RepeatButton(ControlOwner& owner, ControlId id);
    ~RepeatButton() override;
    void bind(QWidget* widget) override;

private:
    class MouseWatch;
    void see(const QEvent& event);
    void onRepeatTick();
    void startRepeat();
    void stopRepeat() { timer_.stop(); }

    QTimer timer_;
    int ticks_ = 0;
    std::unique_ptr<MouseWatch> watch_;
};
