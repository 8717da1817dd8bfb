#pragma once
// The Qt widgets that stand for the template's controls where a plain Qt
// widget behaves otherwise than the program expects.

#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <functional>

// An edit whose optional character filter refuses a typed character after it
// went in: the change is reported, then the text and selection are put back.
// Pasted text is let in; leaving for another control with a refused character
// still in the text brings the focus back and calls onInvalidLeave.
class EditWidget : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    void setFilter(std::function<bool(QChar)> accepts) { accepts_ = std::move(accepts); }
    bool textPassesFilter() const;
    std::function<void()> onInvalidLeave;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::function<bool(QChar)> accepts_;
    bool typing_ = false;
};

// A radio button that, like the desktop's dialogs, checks the button the
// arrow keys move to within its group.
class RadioWidget : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The up and down arrows of a small vertical scroll bar. A press on an arrow,
// and each repeat while it is held, reports a line up or a line down; so do
// the Up and Down keys while it has the focus.
class SpinArrows : public QWidget {
    Q_OBJECT
public:
    static constexpr int lineUp = 0;     // the scroll codes of the window system
    static constexpr int lineDown = 1;
    explicit SpinArrows(QWidget* parent);
    QSize sizeHint() const override { return {14, 20}; }
    // One line up or down, as a click on an arrow gives it.
    void scroll(int code) { emit scrolled(code); }

signals:
    void scrolled(int code);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void step();
    void stop();
    int held_ = -1;
    QTimer repeat_;
};
