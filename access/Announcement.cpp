#include "access/Announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {
// Nothing to see: a point in the window's corner that paints nothing and
// takes no input, told as the window's status region.
class AnnouncementWidget;
class StatusRegionWidget : public QWidget {
public:
    explicit StatusRegionWidget(QWidget* window);
    // A screen reader reads a notice's name when it comes to the event,
    // which may be after the next message: each message takes the next of
    // a few notices, so that none is renamed before it is read.
    static constexpr int notices = 8;
    AnnouncementWidget* notice[notices] = {};
    int last = -1;
};

// The notification inside it: its coming into view is what a screen reader speaks.
class AnnouncementWidget : public QWidget {
public:
    explicit AnnouncementWidget(QWidget* region) : QWidget(region)
    {
        setObjectName(QStringLiteral("announcement"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
    }
    QString message;
};

StatusRegionWidget::StatusRegionWidget(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("status"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
}

class StatusRegionInterface : public QAccessibleWidget {
public:
    explicit StatusRegionInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StatusBar) {}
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
    if (auto* notice = dynamic_cast<AnnouncementWidget*>(object))
        return new AnnouncementInterface(notice);
    if (auto* region = dynamic_cast<StatusRegionWidget*>(object))
        return new StatusRegionInterface(region);
    return nullptr;
}

std::function<void(QWidget*)> announcementObserver;

StatusRegionWidget* statusRegionOf(const QWidget* window)
{
    if (!window)
        return nullptr;
    // Made after the window's controls, the region is found from the end at once.
    const QObjectList& children = window->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if (auto* region = dynamic_cast<StatusRegionWidget*>(*it))
            return region;
    return nullptr;
}
}

void announce(QWidget* window, const QString& message)
{
    if (!window)
        return;
    static const bool described = (QAccessible::installFactory(announcementFactory), true);
    Q_UNUSED(described);
    StatusRegionWidget* region = statusRegionOf(window);
    if (!region) {
        region = new StatusRegionWidget(window);
        region->show();
    }
    region->last = (region->last + 1) % StatusRegionWidget::notices;
    AnnouncementWidget*& notice = region->notice[region->last];
    if (!notice) {
        notice = new AnnouncementWidget(region);
        notice->message = message;
        notice->show();
    } else {
        // Told as if it were hidden and shown anew. Really hiding and showing
        // a child makes the window work out again which of its children
        // cover others, which costs a sixth of a navigation step.
        notice->message = message;
        for (const QAccessible::Event type : {QAccessible::ObjectHide, QAccessible::NameChanged, QAccessible::ObjectShow}) {
            QAccessibleEvent event(notice, type);
            QAccessible::updateAccessibility(&event);
        }
    }
    if (announcementObserver)
        announcementObserver(region->notice[region->last]);
}

void setAnnouncementObserver(std::function<void(QWidget* notice)> observer)
{
    announcementObserver = std::move(observer);
}

QString lastAnnouncement(const QWidget* window)
{
    const StatusRegionWidget* region = statusRegionOf(window);
    return region && region->last >= 0 ? region->notice[region->last]->message : QString();
}
