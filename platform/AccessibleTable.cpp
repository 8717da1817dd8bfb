#include "platform/AccessibleTable.h"

#include <QAccessible>
#include <QVariant>
#include <QWidget>

namespace {
const char* const decorationProperty = "tarvinDecoration";
}

bool isDecoration(const QWidget* widget) { return widget->property(decorationProperty).toBool(); }

void markAsDecoration(QWidget* widget) { widget->setProperty(decorationProperty, true); }

void tellFocusedCell(QWidget* area)
{
    if (!area || !area->hasFocus() || !QAccessible::isActive())
        return;
    if (QAccessibleInterface* table = QAccessible::queryAccessibleInterface(area))
        if (QAccessibleInterface* cell = table->focusChild()) {
            QAccessibleEvent event(cell, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
}
