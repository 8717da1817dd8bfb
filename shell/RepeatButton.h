#pragma once
// A push button that keeps clicking while the left mouse button holds it
// down: after 250 ms, twice more at that pace, then every 50 ms. Every press
// ends with the ordinary click on release over the button; a release, or the
// loss of the focus (a message box takes it), stops the repeat.

#include "platform/Controls.h"

#include <cstdint>

class RepeatButton : public TButton {
public:
    static constexpr int timerId = 1;
    static constexpr int firstDelay = 250;
    static constexpr int repeatInterval = 50;
    static constexpr int ticksAtFirstPace = 3;

    RepeatButton(TDialog& parent, ControlId id) : TButton(parent, id) {}
    void bind(QWidget* widget) override;

    std::int16_t repeating = 0;
    std::int16_t tickCount = 0;

protected:
    bool filterEvent(QEvent* event) override;
    void evTimer(int) override { onRepeatTick(); }

private:
    void onRepeatTick();
    void startRepeat();
    void stopRepeat();
};
