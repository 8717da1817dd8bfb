/*
 * Registers the font substitutes, then builds the main window when asked: the dialog goes into a
 * frame from makeFrame, and the frame is given its menu, icon, style and position.
 */
#include "shell/PenvoryApp.h"

#include "dialog/PenvoryDlg.h"
#include "resources/Templates.h"

#include <QFont>

PenvoryApp::PenvoryApp(int& argc, char** argv, QString settingsFile)
    : TApplication(argc, argv), settingsFile_(std::move(settingsFile))
{
    // The faces the program asks for, by metric-compatible stand-ins where missing.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")});
}

std::unique_ptr<PenvoryFrame> PenvoryApp::makeFrame(std::unique_ptr<TDialog> dialog, const QString& caption,
                                                   const QString& settingsFile)
{
    return std::make_unique<PenvoryFrame>(nullptr, caption, std::move(dialog), true, settingsFile);
}

void PenvoryApp::initMainWindow()
{
    auto frame = makeFrame(std::make_unique<PenvoryDlg>(nullptr), QStringLiteral("Tarvin v1.0"), settingsFile_);
    frame->assignMenu(menuTemplate(MenuId::Penvory));
    frame->setIcon(QIcon(QString::fromUtf8(penvoryIconPath)));
    frame->removeStyle(style::WS_THICKFRAME | style::WS_MAXIMIZEBOX);
    // This holds until the frame's loadSettings moves it to the stored position, whose defaults
    // are 20 and 20 too.
    frame->setCreatePosition(20, 20);
    // The move leaves frame empty, so everything set on it comes before.
    setMainWindow(std::move(frame));
}
