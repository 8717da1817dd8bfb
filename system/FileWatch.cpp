#include "system/FileWatch.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QThreadPool>

FileWatch::FileWatch(std::function<void()> changed)
    : changed_(std::move(changed)), watcher_(std::make_unique<QFileSystemWatcher>())
{
    QObject::connect(watcher_.get(), &QFileSystemWatcher::fileChanged, [this] { changed_(); });
    QObject::connect(watcher_.get(), &QFileSystemWatcher::directoryChanged, [this] { changed_(); });
}

FileWatch::~FileWatch() = default;

void FileWatch::watch(const std::vector<std::string>& paths)
{
    QStringList wanted;
    for (const std::string& path : paths) {
        const QString name = QFile::decodeName(QByteArray::fromStdString(path));
        wanted << name << QFileInfo(name).absolutePath();
    }
    wanted.removeDuplicates();
    const QStringList watched = watcher_->files() + watcher_->directories();
    if (!watched.isEmpty())
        watcher_->removePaths(watched);
    // A path that does not exist now cannot be watched: its folder tells of its making.
    QStringList present;
    for (const QString& name : wanted)
        if (QFileInfo::exists(name))
            present << name;
    if (!present.isEmpty())
        watcher_->addPaths(present);
}

namespace {
QThreadPool& backgroundPool()
{
    static QThreadPool pool;
    return pool;
}
}

void runInBackground(QObject& owner, std::function<std::function<void()>()> work)
{
    const QPointer<QObject> alive = &owner;
    backgroundPool().start([alive, work = std::move(work)] {
        std::function<void()> done = work();
        // Queued to the owner's thread; Qt drops it if the owner is deleted first.
        if (QObject* target = alive.data())
            QMetaObject::invokeMethod(target, std::move(done), Qt::QueuedConnection);
    });
}

void waitForBackgroundWork() { backgroundPool().waitForDone(); }
