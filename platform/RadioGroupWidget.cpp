#include "platform/RadioGroupWidget.h"

RadioGroupWidget::RadioGroupWidget(const QString& title, QWidget* parent) : QWidget(parent)
{
    setAccessibleName(title);
    setFocusPolicy(Qt::NoFocus);
}
