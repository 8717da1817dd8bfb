#include "platform/WindowSystem.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <libintl.h>

namespace {
bool pickedPlatform = false;
const char* fatalProgramName = "tarvin";
std::string fatalPlatform;
QtMessageHandler previousHandler = nullptr;

void stopOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (previousHandler)
            previousHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s: ", fatalProgramName);
    std::fprintf(stderr,
                 ::gettext("could not open the display (platform %s): check DISPLAY or WAYLAND_DISPLAY, "
                           "or choose a platform with -platform NAME\n"),
                 fatalPlatform.empty() ? "default" : fatalPlatform.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

const char* programName(int argc, const char* const* argv)
{
    if (argc < 1 || !argv[0])
        return "tarvin";
    const char* slash = std::strrchr(argv[0], '/');
    return slash ? slash + 1 : argv[0];
}
}

std::string platformFor(const WindowSystemOffer& offer)
{
    if (!offer.chosen.empty())
        return offer.chosen;
    // Where both are offered, Qt tries X11 first and goes on to Wayland when
    // the X server cannot be reached (a stale DISPLAY, XWayland not running).
    if (offer.x11 && offer.wayland)
        return "xcb;wayland";
    if (offer.x11)
        return "xcb";
    if (offer.wayland)
        return "wayland";
    return {};
}

WindowSystemOffer windowSystemOffer(int argc, const char* const* argv)
{
    WindowSystemOffer offer;
    offer.x11 = isSet("DISPLAY");
    offer.wayland = isSet("WAYLAND_DISPLAY");
    if (isSet("QT_QPA_PLATFORM"))
        offer.chosen = std::getenv("QT_QPA_PLATFORM");
    // Qt takes "-platform NAME" and "--platform NAME"; the argument wins over the environment.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            offer.chosen = argv[i + 1];
    return offer;
}

bool chooseWindowSystem(int argc, const char* const* argv)
{
    const WindowSystemOffer offer = windowSystemOffer(argc, argv);
    const std::string platform = platformFor(offer);
    if (platform.empty()) {
        std::fprintf(stderr, "%s: %s", programName(argc, argv),
                     ::gettext("no display found: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland), "
                               "or choose a platform with -platform NAME (for example -platform offscreen)\n"));
        return false;
    }
    // Qt reads the platform from the environment; openWindowSystem takes the
    // program's own pick away again, so that it does not reach other programs.
    if (offer.chosen.empty()) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
        pickedPlatform = true;
    }
    return true;
}

std::unique_ptr<QApplication> openWindowSystem(int& argc, char** argv)
{
    // A display that is named but cannot be opened makes Qt stop with a fatal
    // message and a core dump; say it in one line and end instead.
    fatalProgramName = programName(argc, argv);
    fatalPlatform = platformFor(windowSystemOffer(argc, argv));
    previousHandler = qInstallMessageHandler(stopOnFatal);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    if (pickedPlatform) {
        qunsetenv("QT_QPA_PLATFORM");
        pickedPlatform = false;
    }
    return application;
}

bool windowSystemReportsPositions()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool windowSystemKeepsWindowsOnTop()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
