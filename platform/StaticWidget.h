#pragma once

#include <QLabel>

// A static text. Disabled, it is drawn in the grey nearest the background
// that still reads at 4.5:1 against it, in any scheme: the status line is
// disabled only for its grey look. A line whose letters rise above the
// font's ascent (Arabic's hamza over an alif, Polish's Ś in DejaVu Sans) is
// centred in the label's height where that holds it whole, so that its top
// is not cut off; every other text stays at the top, as the window system
// draws a static.
class StaticWidget : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    StaticWidget(const QString& text, QWidget* parent);
    void setText(const QString& text);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A readout with a tab stop shows the focus as the desktop's controls do.
    void paintEvent(QPaintEvent* event) override;

private:
    void keepGreyReadable();
    void keepInkInside();
};
