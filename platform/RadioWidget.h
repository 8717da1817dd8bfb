#pragma once

#include <QRadioButton>

// A radio button that, like the desktop's dialogs, moves and checks within
// its group with all four arrow keys: Up and Left to the previous button,
// Down and Right to the next, wrapping round.
class RadioWidget : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The circle's edge is drawn in a grey that stands out 3:1 from the
    // background in any scheme (styles draw it in a shade of the background,
    // which a dark scheme makes vanish).
    void paintEvent(QPaintEvent* event) override;
};
