#include "access/Factories.h"

#include "access/PlainText.h"
#include "platform/SpinArrows.h"

#include <QAccessibleWidget>

namespace {
// Told to screen readers as a spin box whose increase and decrease step the value.
class SpinArrowsAccessible : public QAccessibleWidget {
public:
    explicit SpinArrowsAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::SpinBox) {}
    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        auto* arrows = static_cast<SpinArrows*>(widget());
        if (name == increaseAction())
            arrows->scroll(SpinArrows::lineUp);
        else if (name == decreaseAction())
            arrows->scroll(SpinArrows::lineDown);
        else
            QAccessibleWidget::doAction(name);
    }
};
}

QAccessibleInterface* spinArrowsAccessible(const QString&, QObject* object)
{
    auto* arrows = qobject_cast<SpinArrows*>(object);
    return arrows ? new SpinArrowsAccessible(arrows) : nullptr;
}
