#pragma once

#include <QTimer>
#include <QWidget>

// The up and down arrows of a small vertical scroll bar, which takes no
// focus (the keys of the edit beside it step its value). A press on an
// arrow, and each repeat while it is held, reports a line up or a line down;
// a message box that a step opens ends the repeat.
class SpinArrows : public QWidget {
    Q_OBJECT
public:
    static constexpr int lineUp = 0;     // the scroll codes of the window system
    static constexpr int lineDown = 1;
    explicit SpinArrows(QWidget* parent);
    // One line up or down, as a click on an arrow gives it.
    void scroll(int code) { emit scrolled(code); }

signals:
    void scrolled(int code);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void step(int msToNext);
    void stop();
    int held_ = -1;
    QTimer repeat_;
};
