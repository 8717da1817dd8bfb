// A radio button as Qt tells it (a radio button that toggles, checked or
// not), with the mnemonic of the group box around it as its key binding:
// its own text ("<--", "+") has none, and Qt's interface reads only that.
#include "access/Factories.h"

#include "platform/RadioWidget.h"
#include "platform/TemplateText.h"

#include <QAccessibleWidget>

namespace {
class RadioAccessible : public QAccessibleWidget {
public:
    explicit RadioAccessible(RadioWidget* radio) : QAccessibleWidget(radio, QAccessible::RadioButton) {}
    RadioWidget* radio() const { return static_cast<RadioWidget*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Accelerator)
            return radio()->property(mnemonicKeyProperty).toString();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = radio()->isChecked();
        return s;
    }
    QStringList actionNames() const override
    {
        return (radio()->isEnabled() ? QStringList{toggleAction()} : QStringList()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name == toggleAction() && radio()->isEnabled())
            radio()->click();   // checks it, as a click does, and says so to the dialog
        else
            QAccessibleWidget::doAction(name);
    }
};
}

QAccessibleInterface* radioAccessible(const QString&, QObject* object)
{
    auto* radio = qobject_cast<RadioWidget*>(object);
    return radio ? new RadioAccessible(radio) : nullptr;
}
