#include "access/Factories.h"

#include "platform/RadioGroupWidget.h"

#include <QAccessibleWidget>

namespace {
class RadioGroupAccessible : public QAccessibleWidget {
public:
    explicit RadioGroupAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Grouping) {}
};
}

QAccessibleInterface* radioGroupAccessible(const QString&, QObject* object)
{
    auto* group = qobject_cast<RadioGroupWidget*>(object);
    return group ? new RadioGroupAccessible(group) : nullptr;
}
