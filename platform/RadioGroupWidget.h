#pragma once

#include <QWidget>

// What screen readers hear as the group of a pair of radio buttons: a
// grouping, named by the group box that frames them, that holds the buttons.
// It draws nothing and leaves clicks beside the buttons to the dialog.
class RadioGroupWidget : public QWidget {
    Q_OBJECT
public:
    RadioGroupWidget(const QString& title, QWidget* parent);
};
