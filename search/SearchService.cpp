/*
 * Quits the program when no provider has called for the idle time, and starts the window's program
 * on a given day.
 */
#include "search/SearchService.h"

#include "core/DateForms.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>

SearchService::SearchService(std::chrono::milliseconds idleTime)
{
    idle_.setSingleShot(true);
    idle_.setInterval(idleTime);
    connect(&idle_, &QTimer::timeout, QCoreApplication::instance(), &QCoreApplication::quit);
    idle_.start();
}

// Starting a running QTimer begins its interval anew, so the quit moves back with each call.
void SearchService::busy() { idle_.start(); }

void SearchService::openWindow(TDate date) const
{
    // The window's program lies beside this one, in the build tree as in the install.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/" TARVIN_WINDOW_PROGRAM);
    const QStringList arguments{QStringLiteral("show"), QString::fromStdString(isoDateText(date))};
    // Started detached, the window lives on when this service quits.
    if (!QProcess::startDetached(program, arguments))
        std::fprintf(stderr, "tarvin-search: cannot start %s\n", qPrintable(program));
}
