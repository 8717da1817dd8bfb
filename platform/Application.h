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

    // Creates the main window and runs the message loop. Returns 0 when the
    // loop ended, whatever result ended it, and 1 when an uncaught TXOwl
    // stopped the program (it is reported first).
    int run();
    // Asks the message loop to end with the result.
    void endModal(int result);
    TFrameWindow* mainWindow() const { return mainWindow_.get(); }

    static TApplication* instance() { return instance_; }

protected:
    virtual void initMainWindow() = 0;
    void setMainWindow(std::unique_ptr<TFrameWindow> frame);

private:
    std::unique_ptr<QApplication> ownApplication_;
    std::unique_ptr<TFrameWindow> mainWindow_;
    static TApplication* instance_;
};
