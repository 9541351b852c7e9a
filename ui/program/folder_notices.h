#pragma once
// What the file system tells of changes in a folder: entries made, removed,
// renamed or given other attributes there, and changes of the files asked
// for, wherever they are changed from (a file may be a link to one in
// another folder). Each notice runs the given function, in the event loop.
//
// The notices come from the kernel's file watch (inotify) read directly,
// without Qt's file system watcher, whose code each window would hold for
// this alone (about 0.2 MiB); where the kernel grants no watch, Qt's watcher
// is made, and watches by its own means.

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <set>

class QFileSystemWatcher;
class QSocketNotifier;

namespace ui {

class FolderNotices : public QObject {
public:
    FolderNotices(const QString& folder, std::function<void()> notice, QObject* parent = nullptr);
    ~FolderNotices() override;
    FolderNotices(const FolderNotices&) = delete;
    FolderNotices& operator=(const FolderNotices&) = delete;

    // Watches these files (absolute paths) as they are now: a file that a
    // save replaced by renaming a new one over it is watched again. A file
    // that is not there is left out.
    void watch_files(const std::set<QString>& paths);

private:
    void read_notices();
    bool watched_by_another_name(int watch) const;
    void watch_with_qt(const QString& folder);

    std::function<void()> notice_;
    int inotify_ = -1;
    QSocketNotifier* readable_ = nullptr;
    std::map<QString, int> file_watches_;  // by path, the kernel's watch of each
    QFileSystemWatcher* qt_watcher_ = nullptr;  // where the kernel grants none
};

}  // namespace ui
