#pragma once

#include <QComboBox>

// A drop-down list told to screen readers by what it is for, with its
// choice as its value (the desktop's lists are named by their choice).
class DropDownWidget : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownWidget(QWidget* parent);
};
