#include "platform/AccessibleTable.h"

#include <QAccessible>
#include <QVariant>
#include <QWidget>

namespace {
const char* const decorationProperty = "tarvinDecoration";
}

// A widget that was never marked has no such property; the invalid value reads as false, so it
// counts as a control.
bool isDecoration(const QWidget* widget) { return widget->property(decorationProperty).toBool(); }

void markAsDecoration(QWidget* widget) { widget->setProperty(decorationProperty, true); }

namespace {
const char* const cellsOutOfViewProperty = "tarvinCellsOutOfView";
}

// A screen reader keeps the states it was told, and Qt's bridge tells a
// change of view only as a show or a hide: each cell that came into view
// or went out of it since the last time is told so.
void tellCellsInView(QWidget* area)
{
    if (!area || !QAccessible::isActive())
        return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(area);
    if (!table || table->childCount() > 64)
        return;
    const quint64 told = area->property(cellsOutOfViewProperty).toULongLong();
    quint64 now = 0;
    for (int i = 0; i < table->childCount(); ++i)
        if (QAccessibleInterface* cell = table->child(i); cell && cell->state().offscreen)
            now |= quint64(1) << i;
    for (int i = 0; i < table->childCount(); ++i)
        if (((told ^ now) >> i) & 1) {
            QAccessibleEvent event(table->child(i), (now >> i) & 1 ? QAccessible::ObjectHide : QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&event);
        }
    area->setProperty(cellsOutOfViewProperty, now);
}

void tellFocusedCell(QWidget* area)
{
    if (!area || !area->hasFocus() || !QAccessible::isActive())
        return;
    tellCellsInView(area);
    if (QAccessibleInterface* table = QAccessible::queryAccessibleInterface(area))
        if (QAccessibleInterface* cell = table->focusChild()) {
            QAccessibleEvent event(cell, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
}
