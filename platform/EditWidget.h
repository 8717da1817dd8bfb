#pragma once

#include <QLineEdit>
#include <QValidator>

#include <functional>

// An edit whose optional digit filter (0-9, and the ten digits of the
// user's locale where it has its own) refuses a typed non-digit after it
// went in: the change is reported, then the text and selection are put back.
// Pasted text is let in; leaving for another control with a non-digit still
// in the text brings the focus back and calls onInvalidLeave. A filter of
// every insertion refuses pasted, dropped and bridged text too, whole, before
// it goes in, and calls onRefused for each refusal, typed ones included.
class EditWidget : public QLineEdit {
    Q_OBJECT
public:
    explicit EditWidget(QWidget* parent);
    // localZero: the first of the locale's digits (U+0660 for Arabic-Indic).
    void filterDigits(bool everyInsertion, char32_t localZero);
    bool textPassesFilter() const;
    // Qt's inner text control, which tells screen readers of each selection
    // and caret move: blocked, they go untold.
    QObject* lineControl() const;
    std::function<void()> onInvalidLeave;
    std::function<void()> onRefused;

signals:
    // Up and Down: a line up or down (SpinArrows' codes), for the arrows
    // beside the edit, if it has any, to step its value.
    void stepped(int code);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const QValidator* digits_ = nullptr;   // the digits only, once filtered
    // Whether Qt checks every insertion with the filter but a typed one, which goes in first.
    bool checksEveryInsertion_ = false;
    bool typing_ = false;
};
