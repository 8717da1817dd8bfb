#pragma once
// The main frame: caption, icon and menu around the main dialog; it keeps
// its position, its Always On Top state and the main dialog's choice of
// holidays in the settings file.

#include "platform/Frame.h"
#include "app/IniFile.h"

#include <system_error>

class PenvoryFrame : public TFrameWindow {
public:
    // settings: where the settings live (settingsFiles() for the running program).
    PenvoryFrame(const QString& caption, std::unique_ptr<TDialog> client, SettingsFiles settings);
    ~PenvoryFrame() override;

    IniFile iniFile;
    bool alwaysOnTop = false;

    void onAlwaysOnTop();
    // Greyed where the window system keeps no window on top (Wayland), with
    // the stored choice shown and kept for a session that does.
    void enableAlwaysOnTop(TCommandEnabler& enabler);
    // Why the settings could not be written at the end; empty when they were.
    std::error_code saveError() const { return saveError_; }

protected:
    void setupWindow() override;
    void cleanupWindow() override { saveSettings(); }

private:
    void loadSettings();
    void loadHolidayChoice();
    void saveSettings();

    std::error_code saveError_;
    bool holidaysKept_ = false;   // the file has the key: it is written even for none
};
