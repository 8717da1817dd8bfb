#include "access/Accessibility.h"

#include "access/Factories.h"

#include <QAccessible>

void installAccessibility()
{
    static const bool installed = [] {
        for (QAccessible::InterfaceFactory factory :
             {tableAccessible, editAccessible, readoutAccessible, dropDownAccessible, radioGroupAccessible,
              radioAccessible, spinArrowsAccessible, menuItemAccessible})
            QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}
