#pragma once
// Tells the owner when files it names may have changed on disk: written,
// replaced (an editor's save, mv, cp -p), removed or created. The folders
// are watched with the files, so a file put in place of another, or made
// where none was, is seen too. The owner decides what changed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QFileSystemWatcher;

class FileWatch {
public:
    explicit FileWatch(std::function<void()> changed);
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    // Watches these files (and their folders) instead of the ones before.
    void watch(const std::vector<std::string>& paths);

private:
    std::function<void()> changed_;
    std::unique_ptr<QFileSystemWatcher> watcher_;
};

// Runs work on a thread of the pool, then what it returns on the thread of
// `owner`, unless `owner` is gone by then. waitForBackgroundWork() returns
// once every work started so has ended.
class QObject;
void runInBackground(QObject& owner, std::function<std::function<void()>()> work);
void waitForBackgroundWork();
