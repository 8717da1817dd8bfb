#include "access/Factories.h"

#include "platform/TemplateText.h"

#include "access/PlainText.h"
#include "platform/StaticWidget.h"

#include <QAccessibleWidget>

namespace {
// A static text one can stop at: told as read-only text, named by what it
// is for, so that a screen reader reads its value once and its description
// (a readout's details) on arrival and on "where am I", which it never
// reads of a label.
class ReadoutAccessible : public QAccessibleWidget, public ReadOnlyTextInterface {
public:
    explicit ReadoutAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::EditableText) {}
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        const QString name = QAccessibleWidget::text(QAccessible::Name);
        const QString shown = label()->text();
        if (t == QAccessible::Name)   // "10, days between" is a readout's name with its text first
            return !shown.isEmpty() && name.startsWith(shown + QStringLiteral(", ")) ? name.mid(shown.size() + 2) : name;
        if (t == QAccessible::Value)
            return shown;
        if (t == QAccessible::Accelerator)   // the mnemonic of the group box around it
            return label()->property(mnemonicKeyProperty).toString();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = true;
        return s;
    }
    QString readText() const override { return label()->text(); }
};
}

QAccessibleInterface* readoutAccessible(const QString&, QObject* object)
{
    auto* label = qobject_cast<StaticWidget*>(object);
    return label && label->focusPolicy() != Qt::NoFocus ? new ReadoutAccessible(label) : nullptr;
}
