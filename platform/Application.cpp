#include "platform/Application.h"

#include "platform/Gdi.h"
#include "platform/LayoutDirection.h"
#include "platform/MessageBox.h"
#include "platform/Style.h"
#include "system/Termination.h"
#include "platform/WindowSystem.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

TApplication* TApplication::instance_ = nullptr;

TApplication::TApplication(int& argc, char** argv)
{
    // First of all: an end asked for while the window system is reached and
    // the windows are built waits for the event loop instead of killing.
    installTerminationSignals();
    // A write past the file-size limit fails with EFBIG, which the writer
    // reports, instead of killing the program unheard.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!QApplication::instance())
        ownApplication_ = openWindowSystem(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    useWindowStyle();
    useCatalogDirection();
    TFont::fitOnThreads(true);
    instance_ = this;
}

TApplication::~TApplication()
{
    // The frame's window goes first, so its clean-up sees a whole frame.
    if (mainWindow_)
        mainWindow_->destroyFrame();
    mainWindow_.reset();
    // Before the application goes: the fonts' threads use it.
    TFont::fitOnThreads(false);
    if (instance_ == this)
        instance_ = nullptr;
}

void TApplication::setMainWindow(std::unique_ptr<TFrameWindow> frame)
{
    mainWindow_ = std::move(frame);
    mainWindow_->isMainWindow = true;
}

int TApplication::run()
{
    // Ended from outside: as if the frame were closed, so nothing is lost.
    onTerminationSignal([this] {
        if (mainWindow_ && mainWindow_->hasWindow())
            mainWindow_->evClose();
        else
            QCoreApplication::exit(1);
    });
    try {
        initMainWindow();
        if (endsWithoutTeardown_ && !windowSystemReportsPositions())
            mainWindow_->afterCleanup = [this] {
                std::fflush(nullptr);
                std::_Exit(endStatus());
            };
        mainWindow_->create();
        mainWindow_->show();
    } catch (const TXOwl& error) {
        std::fprintf(stderr, "%s\n", error.what());
        messageBox(nullptr, QString::fromUtf8(error.what()), QString(), MB_ICONHAND);
        return 1;
    }
    QApplication::exec();
    // The main window goes before run() reports, so that its clean-up is done
    // and its outcome known by then.
    if (mainWindow_)
        mainWindow_->destroyFrame();
    return endStatus();
}

void TApplication::endModal(int result) { QCoreApplication::exit(result); }
