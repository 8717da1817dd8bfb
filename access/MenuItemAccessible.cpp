// What screen readers are told of a menu's items: an item with a check mark
// is a checkable item with its state, and an item's shortcut is told as its
// accelerator ("Help... F1"). Qt's own items tell neither on the desktop's
// bridge.
#include "access/Factories.h"

#include "platform/TemplateText.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QAccessibleWidget>
#include <QPointer>

namespace {
// The menu that lists the action as one of its items; none for the action
// that opens a menu from the menu bar.
QMenu* menuOf(QAction* action)
{
    if (action->menu())
        return nullptr;
    for (QObject* owner : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner); menu && menu->actions().contains(action))
            return menu;
    return nullptr;
}

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

    bool isValid() const override { return menu_ && action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return withoutMnemonic(action_->text());
        if (t == QAccessible::Accelerator)
            return action_->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect inMenu = menu_->actionGeometry(action_);
        return {menu_->mapToGlobal(inMenu.topLeft()), inMenu.size()};
    }
    QAccessible::Role role() const override
    {
        if (!isValid())
            return QAccessible::MenuItem;
        return action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.invisible = !menu_->isVisible() || !action_->isVisible();
        s.focusable = true;
        s.focused = menu_->activeAction() == action_;
        s.disabled = !action_->isEnabled();
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name != pressAction() || !isValid())
            return;
        menu_->hide();
        // Later, not inside the screen reader's call: a command may open a modal box.
        QMetaObject::invokeMethod(action_.data(), &QAction::trigger, Qt::QueuedConnection);
    }
    // As the desktop's toolkits give it: "<mnemonic>;<path>;<accelerator>".
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name != pressAction() || !isValid())
            return {};
        const QString mnemonic = QKeySequence::mnemonic(action_->text()).toString(QKeySequence::NativeText);
        const QString key = mnemonic.section(QLatin1Char('+'), -1);
        return {key + QLatin1Char(';') + QLatin1Char(';') + text(QAccessible::Accelerator)};
    }

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

// The menu that holds such items: Qt's own finds an item only while it is
// told as a menu item, so a checkable one would be lost to a screen reader.
class MenuAccessible : public QAccessibleWidget {
public:
    explicit MenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}
    QMenu* menu() const { return static_cast<QMenu*>(widget()); }
    int childCount() const override { return int(menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAction*> actions = menu()->actions();
        return index >= 0 && index < actions.size() ? QAccessible::queryAccessibleInterface(actions[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(menu()->actions().indexOf(qobject_cast<QAction*>(child->object()))) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
    }
    // Under the menu bar's item that opens it, as Qt tells it.
    QAccessibleInterface* parent() const override
    {
        if (QAction* opener = menu()->menuAction())
            for (QObject* owner : opener->associatedObjects())
                if (qobject_cast<QMenuBar*>(owner))
                    return QAccessible::queryAccessibleInterface(opener);
        return QAccessibleWidget::parent();
    }
};
}

QAccessibleInterface* menuItemAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("QMenu"))
        return new MenuAccessible(static_cast<QMenu*>(object));
    if (className != QLatin1String("QAction"))
        return nullptr;
    auto* action = static_cast<QAction*>(object);
    QMenu* menu = menuOf(action);
    return menu ? new MenuItemAccessible(menu, action) : nullptr;
}
