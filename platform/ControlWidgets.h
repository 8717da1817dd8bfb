#pragma once
// The Qt widgets that stand for the template's controls where a plain Qt
// widget behaves otherwise than the program expects.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QValidator>
#include <QWidget>

#include <functional>

// An edit whose optional digit filter refuses a typed non-digit after it
// went in: the change is reported, then the text and selection are put back.
// Pasted text is let in; leaving for another control with a non-digit still
// in the text brings the focus back and calls onInvalidLeave. A filter of
// every insertion refuses pasted, dropped and bridged text too, whole, before
// it goes in, and calls onRefused for each refusal, typed ones included.
class EditWidget : public QLineEdit {
    Q_OBJECT
public:
    explicit EditWidget(QWidget* parent);
    void filterDigits(bool everyInsertion);
    bool textPassesFilter() const;
    std::function<void()> onInvalidLeave;
    std::function<void()> onRefused;

signals:
    // Up and Down: a line up or down (SpinArrows' codes), for the arrows
    // beside the edit, if it has any, to step its value.
    void stepped(int code);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const QValidator* digits_ = nullptr;   // the digits 0-9 only, once filtered
    // Whether Qt checks every insertion with the filter but a typed one, which goes in first.
    bool checksEveryInsertion_ = false;
    bool typing_ = false;
};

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

// A static text. Disabled, it is drawn in the grey nearest the background
// that still reads at 4.5:1 against it, in any scheme: the status line is
// disabled only for its grey look.
class StaticWidget : public QLabel {
    Q_OBJECT
public:
    StaticWidget(const QString& text, QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;
    // A readout with a tab stop shows the focus as the desktop's controls do.
    void paintEvent(QPaintEvent* event) override;

private:
    void keepGreyReadable();
};

// What screen readers hear as the group of a pair of radio buttons: a
// grouping, named by the group box that frames them, that holds the buttons.
// It draws nothing and leaves clicks beside the buttons to the dialog.
class RadioGroupWidget : public QWidget {
    Q_OBJECT
public:
    RadioGroupWidget(const QString& title, QWidget* parent);
};

// A drop-down list told to screen readers by what it is for, with its
// choice as its value (the desktop's lists are named by their choice).
class DropDownWidget : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownWidget(QWidget* parent);
};

// A place the dialog paints itself (a black frame of the template) that
// takes the keyboard focus: one Tab stop, a mark round the
// place while it has the focus, and its arrow, page, Home and End keys
// reported. Its clicks go on to the dialog, which draws what lies beneath.
class PaintedAreaWidget : public QWidget {
    Q_OBJECT
public:
    // The mark is drawn in this margin, around the place the dialog paints.
    static constexpr int markWidth = 2;
    explicit PaintedAreaWidget(QWidget* parent);

signals:
    void navigationKey(int key);   // a NavigationKey

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

// The up and down arrows of a small vertical scroll bar, which takes no
// focus (the keys of the edit beside it step its value). A press on an
// arrow, and each repeat while it is held, reports a line up or a line down.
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
    void step();
    void stop();
    int held_ = -1;
    QTimer repeat_;
};
