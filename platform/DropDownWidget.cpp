#include "platform/DropDownWidget.h"

DropDownWidget::DropDownWidget(QWidget* parent) : QComboBox(parent) {}
