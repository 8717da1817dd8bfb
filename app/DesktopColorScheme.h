#pragma once
// Follows the desktop's light or dark preference, read from the XDG settings
// portal (org.freedesktop.appearance color-scheme), where the platform
// theme's palette does not: a preferred dark with a light palette shows the
// program's dark palette, and the theme's comes back when the preference
// does. Qt 6.4 reads the preference from no desktop.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QPalette>

class DesktopColorScheme : public QObject {
    Q_OBJECT
public:
    // The values of color-scheme.
    static constexpr unsigned noPreference = 0;
    static constexpr unsigned preferDark = 1;
    static constexpr unsigned preferLight = 2;

    // Asks the portal on the bus (read at once when it runs, else when it
    // has started), and follows its changes from then on.
    explicit DesktopColorScheme(const QDBusConnection& bus);

private slots:
    void onSettingChanged(const QDBusMessage& change);

private:
    void followReply(const QDBusMessage& reply);
    void follow(const QVariant& value);

    QPalette themePalette_;
    bool showingDark_ = false;
};
