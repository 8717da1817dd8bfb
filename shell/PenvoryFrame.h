#pragma once
// The main frame: caption, icon and menu around the main dialog; it keeps
// its position and its Always On Top state in the settings file.

#include "platform/Frame.h"
#include "shell/IniFile.h"

class PenvoryFrame : public TFrameWindow {
public:
    // settingsFile: where the settings live; empty for the file beside the program.
    PenvoryFrame(const QString& caption, std::unique_ptr<TDialog> client, bool shrinkToClient,
                 const QString& settingsFile = {});
    ~PenvoryFrame() override;

    IniFile iniFile;
    bool alwaysOnTop = false;

    void onAlwaysOnTop();
    void enableAlwaysOnTop(TCommandEnabler& enabler) { enabler.setCheck(alwaysOnTop); }

protected:
    void setupWindow() override;
    void cleanupWindow() override { saveSettings(); }

private:
    void loadSettings();
    void saveSettings();
};
