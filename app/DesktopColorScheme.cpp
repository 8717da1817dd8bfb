#include "app/DesktopColorScheme.h"

#include "platform/DarkPalette.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

namespace {
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString colorScheme = QStringLiteral("color-scheme");
// A running portal answers in a few milliseconds; the window waits for it no longer than this.
constexpr int readTimeoutMs = 500;

// The portal of Debian 12 (interface version 1) wraps Read's value in a
// second variant; later ones may not.
QVariant unwrapped(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}
}

DesktopColorScheme::DesktopColorScheme(const QDBusConnection& bus) : themePalette_(QApplication::palette())
{
    if (!bus.isConnected())
        return;
    const bool portalRuns = bus.interface() && bus.interface()->isServiceRegistered(portalService);
    // The slot takes the whole message: one that names QDBusVariant fails to
    // connect while QtDBus has not registered that type yet.
    QDBusConnection(bus).connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                                 SLOT(onSettingChanged(QDBusMessage)));
    QDBusMessage read = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    read << appearance << colorScheme;
    // Running, it is asked before the window is built, so that the window
    // shows in its scheme at once; else it is started and answers later.
    if (portalRuns) {
        followReply(QDBusConnection(bus).call(read, QDBus::Block, readTimeoutMs));
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection(bus).asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        followReply(call->reply());
        call->deleteLater();
    });
}

void DesktopColorScheme::followReply(const QDBusMessage& reply)
{
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        follow(reply.arguments().constFirst());
}

void DesktopColorScheme::onSettingChanged(const QDBusMessage& change)
{
    const QList<QVariant> arguments = change.arguments();   // namespace, key, value
    if (arguments.size() == 3 && arguments[0].toString() == appearance && arguments[1].toString() == colorScheme)
        follow(arguments[2]);
}

void DesktopColorScheme::follow(const QVariant& value)
{
    const QVariant scheme = unwrapped(value);
    if (!scheme.canConvert<unsigned>())
        return;
    const bool wantsDark = scheme.toUInt() == preferDark;
    if (wantsDark == showingDark_ || (wantsDark && isDarkPalette(QApplication::palette())))
        return;   // already so, or the theme follows the preference itself
    if (wantsDark) {
        themePalette_ = QApplication::palette();
        QApplication::setPalette(darkPalette());
    } else {
        QApplication::setPalette(themePalette_);
    }
    showingDark_ = wantsDark;
}
