#pragma once
// The application: builds the main dialog and the frame around it.

#include "platform/Application.h"

class PenvoryApp : public TApplication {
public:
    // settingsFile: where the settings live; empty for the file beside the program.
    PenvoryApp(int& argc, char** argv, QString settingsFile = {});

protected:
    void initMainWindow() override;

private:
    QString settingsFile_;
};
