#pragma once
// The application: builds the main dialog and the frame around it.

#include "platform/Application.h"
#include "app/PenvoryFrame.h"
#include "date/TDate.h"

#include <memory>
#include <string>

class DesktopColorScheme;
class PenvoryDlg;

class PenvoryApp : public TApplication {
public:
    // settings: where the settings live (settingsFiles() for the running program).
    PenvoryApp(int& argc, char** argv, SettingsFiles settings);
    ~PenvoryApp() override;

    // The day the left calendar shows selected at start.
    void showOnStart(TDate date);

protected:
    void initMainWindow() override;
    // 1 when the settings could not be written at the end.
    int endStatus() const override;
    // The frame around the dialog; tests put a frame of theirs here.
    virtual std::unique_ptr<PenvoryFrame> makeFrame(std::unique_ptr<TDialog> dialog, const QString& caption,
                                                    const SettingsFiles& settings);

private:
    SettingsFiles settings_;
    // The dialog made before the window when it starts on a day of its own.
    std::unique_ptr<PenvoryDlg> dialog_;
    std::unique_ptr<DesktopColorScheme> colorScheme_;
};
