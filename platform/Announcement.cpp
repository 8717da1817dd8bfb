#include "platform/Announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {
// Nothing to see: a point in the window's corner that paints nothing and
// takes no input. Its coming into view is what a screen reader speaks.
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

std::function<void(QWidget*)> announcementObserver;

AnnouncementWidget* announcementOf(const QWidget* window)
{
    if (!window)
        return nullptr;
    // Made after the window's controls, it is found from the end at once.
    const QObjectList& children = window->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if (auto* notice = dynamic_cast<AnnouncementWidget*>(*it))
            return notice;
    return nullptr;
}
}

void announce(QWidget* window, const QString& message)
{
    if (!window)
        return;
    static const bool described = (QAccessible::installFactory(announcementFactory), true);
    Q_UNUSED(described);
    AnnouncementWidget* notice = announcementOf(window);
    if (!notice) {
        notice = new AnnouncementWidget(window);
        notice->message = message;
        notice->show();
    } else {
        // Told as if it were hidden and shown anew. Really hiding and showing
        // a child makes the window work out again which of its children
        // cover others: a sixth of a navigation step went on that.
        notice->message = message;
        for (const QAccessible::Event type : {QAccessible::ObjectHide, QAccessible::NameChanged, QAccessible::ObjectShow}) {
            QAccessibleEvent event(notice, type);
            QAccessible::updateAccessibility(&event);
        }
    }
    if (announcementObserver)
        announcementObserver(notice);
}

void setAnnouncementObserver(std::function<void(QWidget* notice)> observer)
{
    announcementObserver = std::move(observer);
}

QString lastAnnouncement(const QWidget* window)
{
    const AnnouncementWidget* notice = announcementOf(window);
    return notice ? notice->message : QString();
}
