#pragma once
// The application: its message loop, its main window and its report of an
// error that nothing else caught.

#include "platform/Exception.h"
#include "platform/Frame.h"

#include <QApplication>

#include <memory>

class TApplication {
public:
    TApplication(int& argc, char** argv);
    virtual ~TApplication();

    // Creates the main window and runs the message loop, then destroys the
    // main window. Returns endStatus() when the loop ended, whatever result
    // ended it, and 1 when an uncaught TXOwl stopped the program (it is
    // reported first).
    int run();
    // On Wayland, the program ends as soon as the main window's clean-up is
    // done (its settings written), with run()'s status, and leaves its windows
    // to the compositor, which takes them away with the connection: Qt 6.4's
    // Wayland client may destroy a frame callback twice when a window goes
    // while the compositor's answer is being handled, and libwayland then
    // aborts the program. For the program itself, not for tests that run an
    // application inside their own process.
    void endWithoutTeardownOnWayland() { endsWithoutTeardown_ = true; }
    // Asks the message loop to end with the result.
    void endModal(int result);
    TFrameWindow* mainWindow() const { return mainWindow_.get(); }

    static TApplication* instance() { return instance_; }

protected:
    virtual void initMainWindow() = 0;
    // What run() returns after the loop and the main window's clean-up: 0
    // unless the program says otherwise.
    virtual int endStatus() const { return 0; }
    void setMainWindow(std::unique_ptr<TFrameWindow> frame);

private:
    std::unique_ptr<QApplication> ownApplication_;
    std::unique_ptr<TFrameWindow> mainWindow_;
    bool endsWithoutTeardown_ = false;
    static TApplication* instance_;
};
