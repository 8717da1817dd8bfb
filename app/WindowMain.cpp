// The window's program, started by the command `tarvin`, which has read the
// whole command line (cli/CommandLine): answered --help and --version,
// written the date of `show DATE` as YYYY-MM-DD, and refused any argument
// that neither it nor Qt takes, before a display was needed:
//
//   tarvin-window [show YYYY-MM-DD] [QT-OPTION...]
//
// Qt takes its own options out of the arguments; anything left (an X11
// option on another platform, or a start other than the command's) is
// refused here.
#include "app/PenvoryApp.h"
#include "platform/WindowSystem.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include "core/DateForms.h"
#include "core/Translate.h"

namespace {
int refuseArgument(const char* what, const QString& argument)
{
    std::fprintf(stderr, "tarvin: %s '%s'\n%s\n%s\n", what, qPrintable(argument),
                 _("Usage: tarvin [show DATE] [QT-OPTION...]; tarvin COMMAND [OPERANDS]"),
                 _("Try 'tarvin --help' for more information."));
    return 2;
}
}

int main(int argc, char** argv)
{
    startTranslations(TARVIN_LOCALE_DIR_FROM_PROGRAM);
    if (!chooseWindowSystem(argc, argv))
        return 1;
    PenvoryApp app(argc, argv, settingsFiles());
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() >= 2 && arguments[0] == QLatin1String("show")) {
        const Result<TDate> date = readDate(arguments[1].toStdString());
        if (!date)
            return refuseArgument(_("not a date the window can show:"), arguments[1]);
        app.showOnStart(*date);
        arguments.remove(0, 2);
    }
    if (!arguments.isEmpty())
        return refuseArgument(arguments[0].startsWith(QLatin1Char('-')) ? _("unknown option") : _("unexpected argument"),
                              arguments[0]);
    app.endWithoutTeardownOnWayland();
    return app.run();
}
