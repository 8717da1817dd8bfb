#pragma once

#include <QLabel>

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
