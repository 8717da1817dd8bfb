#pragma once
// The application: builds the main dialog and the frame around it.

#include "platform/Application.h"
#include "shell/PenvoryFrame.h"

class PenvoryApp : public TApplication {
public:
    // settingsFile: where the settings live; empty for the file beside the program.
    PenvoryApp(int& argc, char** argv, QString settingsFile = {});

protected:
    void initMainWindow() override;
    // The frame around the dialog; tests put a frame of theirs here.
    virtual std::unique_ptr<PenvoryFrame> makeFrame(std::unique_ptr<TDialog> dialog, const QString& caption,
                                                    const QString& settingsFile);

private:
    QString settingsFile_;
};
