#include "shell/PenvoryFrame.h"

#include "resources/ControlIds.h"

namespace {
const QString location = QStringLiteral("Location");
const QString options = QStringLiteral("Options");
}

PenvoryFrame::PenvoryFrame(const QString& caption, std::unique_ptr<TDialog> client,
                           bool shrinkToClient, const QString& settingsFile)
    : TFrameWindow(caption, std::move(client), shrinkToClient),
      iniFile(settingsFile.isEmpty() ? settingsPath() : settingsFile)
{
    responses.onCommand(MenuCommand::AlwaysOnTop, [this] { onAlwaysOnTop(); });
    responses.onEnable(MenuCommand::AlwaysOnTop, [this](TCommandEnabler& e) { enableAlwaysOnTop(e); });
}

// The frame's window is gone by now: the application destroys it first, so
// the settings are written while the frame is whole.
PenvoryFrame::~PenvoryFrame() { destroyFrame(); }

void PenvoryFrame::setupWindow()
{
    TFrameWindow::setupWindow();
    loadSettings();
}

void PenvoryFrame::loadSettings()
{
    const int x = iniFile.readInt(location, QStringLiteral("x"), 20);
    const int y = iniFile.readInt(location, QStringLiteral("y"), 20);
    // "onTop" holds the inverse of the state: 0 means on top. The flip below puts it right.
    alwaysOnTop = iniFile.readInt(options, QStringLiteral("onTop"), 1) != 0;
    const TRect rect = windowRect();
    moveWindow(x, y, rect.width(), rect.height());
    onAlwaysOnTop();
}

void PenvoryFrame::saveSettings()
{
    const TPoint last = lastPosition();
    iniFile.writeInt(location, QStringLiteral("x"), last.x);
    iniFile.writeInt(location, QStringLiteral("y"), last.y);
    iniFile.writeInt(options, QStringLiteral("onTop"), alwaysOnTop ? 0 : 1);
}

void PenvoryFrame::onAlwaysOnTop()
{
    if (alwaysOnTop) {
        setTopmost(false);
        alwaysOnTop = false;
    } else {
        setTopmost(true);
        alwaysOnTop = true;
    }
}
