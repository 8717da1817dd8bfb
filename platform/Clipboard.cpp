/*
 * Gives a window a Copy menu and clipboard keys, and finds which of its controls has the focus.
 * The two set-up calls need the window's widget to exist already and do nothing without it; their
 * connections end with that widget.
 */
#include "platform/Clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>

void addCopyMenu(TWindow& window, std::function<QString()> text)
{
    QWidget* widget = window.widget();
    if (!widget)
        return;
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget, [widget, text = std::move(text)](QPoint at) {
        QMenu menu(widget);
        // Taken once as the menu opens, so the text that decides whether Copy is available is the
        // text that gets copied.
        const QString copied = text();
        QAction* copy = menu.addAction(QStringLiteral("&Copy"));
        copy->setShortcut(QKeySequence::Copy);
        copy->setEnabled(!copied.isEmpty());
        QObject::connect(copy, &QAction::triggered, [copied] { QGuiApplication::clipboard()->setText(copied); });
        menu.exec(widget->mapToGlobal(at));
    });
}

void onClipboardKey(TWindow& window, ClipboardKey key, std::function<void()> handler)
{
    QWidget* widget = window.widget();
    if (!widget)
        return;
    auto* shortcut = new QShortcut(key == ClipboardKey::copy ? QKeySequence::Copy : QKeySequence::Paste, widget);
    // Limits the key to focus on this widget or inside it, so other parts of the same top-level
    // window keep theirs.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, widget, [handler = std::move(handler)] {
        // A focused edit takes the keys before any shortcut; this keeps it so.
        if (!qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            handler();
    });
}

int focusedControlId(const TWindow& window)
{
    const QWidget* root = window.widget();
    // Climbs from the focused widget to the root's direct child, so focus deep inside control "12"
    // gives 12. Focus on the root itself, or outside it, gives -1.
    for (const QWidget* w = QApplication::focusWidget(); w && root; w = w->parentWidget())
        if (w->parentWidget() == root) {
            bool isNumber = false;
            const int id = w->objectName().toInt(&isNumber);
            return isNumber ? id : -1;
        }
    return -1;
}
