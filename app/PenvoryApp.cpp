#include "app/PenvoryApp.h"

#include "app/DesktopColorScheme.h"
#include "app/IconFiles.h"

#include "dialog/PenvoryDlg.h"
#include "resources/Templates.h"

#include <QGuiApplication>

PenvoryApp::PenvoryApp(int& argc, char** argv, SettingsFiles settings)
    : TApplication(argc, argv), settings_(std::move(settings))
{
    insertFaceStandIns();
    // The desktop entry and the metainfo bear this name; Wayland matches the window to them by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(TARVIN_APP_ID));
    // Only in a session that has a bus: asked for one, D-Bus would try to start it.
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        colorScheme_ = std::make_unique<DesktopColorScheme>(QDBusConnection::sessionBus());
}

std::unique_ptr<PenvoryFrame> PenvoryApp::makeFrame(std::unique_ptr<TDialog> dialog, const QString& caption,
                                                   const SettingsFiles& settings)
{
    return std::make_unique<PenvoryFrame>(caption, std::move(dialog), settings);
}

PenvoryApp::~PenvoryApp() = default;

void PenvoryApp::showOnStart(TDate date)
{
    if (!dialog_)
        dialog_ = std::make_unique<PenvoryDlg>(nullptr);
    dialog_->startOn(date);
}

void PenvoryApp::initMainWindow()
{
    std::unique_ptr<PenvoryDlg> dialog = dialog_ ? std::move(dialog_) : std::make_unique<PenvoryDlg>(nullptr);
    auto frame = makeFrame(std::move(dialog), QStringLiteral("Tarvin v1.0"), settings_);
    frame->assignMenu(menuTemplate(MenuId::Penvory));
    frame->setIcon([] { return iconFromFiles(QList<int>(std::begin(penvoryIconSizes), std::end(penvoryIconSizes)), penvoryIconPath); });
    frame->setCreatePosition(20, 20);
    setMainWindow(std::move(frame));
}

int PenvoryApp::endStatus() const
{
    const auto* frame = static_cast<const PenvoryFrame*>(mainWindow());
    return frame && frame->saveError() ? 1 : 0;
}
