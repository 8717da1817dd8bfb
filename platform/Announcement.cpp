#include "platform/Announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {
// Nothing to see: a point in the window's corner that paints nothing and
// takes no input. Showing it anew is what a screen reader speaks.
class AnnouncementWidget : public QWidget {
public:
    explicit AnnouncementWidget(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("announcement"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
    }
    QString message;
};

class AnnouncementInterface : public QAccessibleWidget {
public:
    explicit AnnouncementInterface(AnnouncementWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const AnnouncementWidget*>(widget())->message : QString();
    }
};

QAccessibleInterface* announcementFactory(const QString&, QObject* object)
{
    auto* widget = dynamic_cast<AnnouncementWidget*>(object);
    return widget ? new AnnouncementInterface(widget) : nullptr;
}

AnnouncementWidget* announcementOf(const QWidget* window)
{
    return window ? window->findChild<AnnouncementWidget*>(QStringLiteral("announcement"), Qt::FindDirectChildrenOnly)
                  : nullptr;
}
}

void announce(QWidget* window, const QString& message)
{
    if (!window)
        return;
    static const bool described = (QAccessible::installFactory(announcementFactory), true);
    Q_UNUSED(described);
    AnnouncementWidget* notice = announcementOf(window);
    if (!notice)
        notice = new AnnouncementWidget(window);
    notice->hide();
    notice->message = message;
    QAccessibleEvent named(notice, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    notice->show();
}

QString lastAnnouncement(const QWidget* window)
{
    const AnnouncementWidget* notice = announcementOf(window);
    return notice ? notice->message : QString();
}
