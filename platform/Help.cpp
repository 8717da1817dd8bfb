#include "platform/Help.h"

#include "platform/MessageBox.h"
#include "platform/Module.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace {
std::function<bool(const QUrl&)> urlOpener;
QString helpFolder;
}

void setUrlOpener(std::function<bool(const QUrl&)> opener) { urlOpener = std::move(opener); }
void setHelpFolder(const QString& folder) { helpFolder = folder; }

bool winHelp(const TWindow& window, const QString& helpFile)
{
    // Only the file's base name is used, so no part of it can point elsewhere.
    const QString base = QFileInfo(helpFile).completeBaseName().toLower();
    const QDir folder(helpFolder.isEmpty() ? moduleDirectory() : helpFolder);
    const QString page = folder.filePath(base + QStringLiteral(".html"));
    if (!QFileInfo(page).isFile()) {
        messageBox(&window, QStringLiteral("Unable to find the help page %1.").arg(QDir::toNativeSeparators(page)),
                   QStringLiteral("Help"), MB_ICONEXCLAMATION);
        return false;
    }
    const QUrl url = QUrl::fromLocalFile(page);
    const bool opened = urlOpener ? urlOpener(url) : QDesktopServices::openUrl(url);
    if (!opened)
        messageBox(&window, QStringLiteral("No program could open the help page %1.").arg(QDir::toNativeSeparators(page)),
                   QStringLiteral("Help"), MB_ICONEXCLAMATION);
    return opened;
}
