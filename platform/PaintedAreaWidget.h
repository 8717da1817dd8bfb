#pragma once

#include <QWidget>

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
    void focusOutEvent(QFocusEvent* event) override;
};
