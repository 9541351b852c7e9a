#include "folder_notices.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <sys/inotify.h>
#include <unistd.h>

namespace ui {

namespace {

// What Qt's watcher asks the kernel for, so that the notices are the same:
// the folder's entries, and the files' contents, attributes and names.
constexpr std::uint32_t kAnyWatch = IN_ATTRIB | IN_MOVE | IN_MOVE_SELF | IN_DELETE | IN_DELETE_SELF;
constexpr std::uint32_t kFolderWatch = kAnyWatch | IN_CREATE;
constexpr std::uint32_t kFileWatch = kAnyWatch | IN_MODIFY;

int add_watch(int inotify, const QString& path, std::uint32_t mask) {
    return ::inotify_add_watch(inotify, QFile::encodeName(path).constData(), mask);
}

}  // namespace

FolderNotices::FolderNotices(const QString& folder, std::function<void()> notice, QObject* parent)
    : QObject(parent), notice_(std::move(notice)), inotify_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (inotify_ < 0 || add_watch(inotify_, folder, kFolderWatch) < 0) {
        watch_with_qt(folder);
        return;
    }
    readable_ = new QSocketNotifier(inotify_, QSocketNotifier::Read, this);
    connect(readable_, &QSocketNotifier::activated, this, [this] { read_notices(); });
}

FolderNotices::~FolderNotices() {
    delete readable_;  // before the descriptor it reads
    if (inotify_ >= 0) ::close(inotify_);
}

void FolderNotices::watch_with_qt(const QString& folder) {
    if (inotify_ >= 0) ::close(inotify_);
    inotify_ = -1;
    qt_watcher_ = new QFileSystemWatcher(this);
    connect(qt_watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { notice_(); });
    connect(qt_watcher_, &QFileSystemWatcher::fileChanged, this, [this] { notice_(); });
    qt_watcher_->addPath(folder);
}

void FolderNotices::watch_files(const std::set<QString>& paths) {
    if (qt_watcher_) {
        const QStringList watched = qt_watcher_->files();
        QStringList missing;
        for (const QString& path : paths)
            if (!watched.contains(path) && QFileInfo::exists(path)) missing << path;
        if (!missing.isEmpty()) qt_watcher_->addPaths(missing);
        return;
    }
    // The kernel watches files, not names: a name that now stands for
    // another file gets a watch of its own, and the old file's is dropped.
    for (const QString& path : paths) {
        const int watch = add_watch(inotify_, path, kFileWatch);
        const auto known = file_watches_.find(path);
        if (known != file_watches_.end() && known->second != watch) {
            const int old = known->second;
            file_watches_.erase(known);
            if (!watched_by_another_name(old)) ::inotify_rm_watch(inotify_, old);
        }
        if (watch >= 0) file_watches_[path] = watch;
    }
}

bool FolderNotices::watched_by_another_name(int watch) const {
    for (const auto& [path, other] : file_watches_)
        if (other == watch) return true;
    return false;
}

// Every notice says the same: something changed. They are read to the
// last, so that the next ones wake the loop again.
void FolderNotices::read_notices() {
    alignas(inotify_event) char buffer[4096];
    bool any = false;
    for (;;) {
        const ssize_t got = ::read(inotify_, buffer, sizeof buffer);
        if (got > 0) {
            any = true;
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        break;
    }
    if (any) notice_();
}

}  // namespace ui
