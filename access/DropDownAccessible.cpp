#include "access/Factories.h"

#include "access/PlainText.h"
#include "platform/DropDownWidget.h"

#include <QAccessibleWidget>
#include <QAbstractItemView>

namespace {
// Named by what it is for; its value, and its read-only text, is its choice
// as spoken (the entry's accessible text, else its text); its list drops down.
class DropDownAccessible : public QAccessibleWidget, public ReadOnlyTextInterface {
public:
    explicit DropDownAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
    QString choice() const
    {
        const QString spoken = box()->currentData(Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? box()->currentText() : spoken;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // The choice as text: nothing to select or edit.
    QString readText() const override { return choice(); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return choice();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == box()->view() ? 0 : -1;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name != showMenuAction() && name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }
};
}

QAccessibleInterface* dropDownAccessible(const QString&, QObject* object)
{
    auto* box = qobject_cast<DropDownWidget*>(object);
    return box ? new DropDownAccessible(box) : nullptr;
}
