// tarvin-search: the desktop's search providers, started by D-Bus when the
// desktop first asks, ended when idle.
//
//   tarvin-search [--idle-time=MILLISECONDS]   (20000 unless given)
#include "search/GnomeShellProvider.h"
#include "search/KRunnerRunner.h"
#include "search/SearchService.h"
#include "core/Translate.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>

#include <cstdio>

namespace {
constexpr auto defaultIdleTime = std::chrono::seconds(20);
// The names that the service file and the desktop's provider files give too.
const QString serviceName = QStringLiteral(TARVIN_SEARCH_SERVICE);
const QString gnomeShellPath = QStringLiteral(TARVIN_SEARCH_GNOME_SHELL_PATH);
const QString krunnerPath = QStringLiteral(TARVIN_SEARCH_KRUNNER_PATH);
}

int main(int argc, char** argv)
{
    startTranslations(TARVIN_LOCALE_DIR_FROM_PROGRAM);
    QCoreApplication app(argc, argv);
    std::chrono::milliseconds idleTime = defaultIdleTime;
    for (const QString& argument : app.arguments().mid(1)) {
        bool ok = false;
        if (argument.startsWith(QLatin1String("--idle-time=")))
            idleTime = std::chrono::milliseconds(argument.mid(12).toUInt(&ok));
        if (!ok) {
            std::fprintf(stderr, "tarvin-search: unknown argument '%s'\nUsage: tarvin-search [--idle-time=MILLISECONDS]\n",
                         qPrintable(argument));
            return 2;
        }
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "tarvin-search: no D-Bus session bus: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    SearchService service(idleTime);
    GnomeShellProvider gnomeShell(service);
    KRunnerRunner krunner(service);
    GnomeShellProvider::registerTypes();
    KRunnerRunner::registerTypes();
    // The objects first, so that a call arriving as soon as the name is taken finds them.
    bus.registerObject(gnomeShellPath, &gnomeShell, QDBusConnection::ExportAllSlots);
    bus.registerObject(krunnerPath, &krunner, QDBusConnection::ExportAllSlots);
    if (!bus.registerService(serviceName)) {
        std::fprintf(stderr, "tarvin-search: cannot take the name %s: %s\n", qPrintable(serviceName),
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    return app.exec();
}
