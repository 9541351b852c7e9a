#include "folder_watch.h"

#include "folder_notices.h"
#include "runtime/exceptions.h"
#include "runtime/seen_files.h"
#include "save/folder_lock.h"
#include "ui/guard.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <cerrno>
#include <map>
#include <optional>
#include <set>
#include <sys/stat.h>

namespace ui {

namespace {

// How long the folder must stay quiet before the files are compared: a
// save of several files tells of each, and of its work files, one by one.
constexpr int kSettleMilliseconds = 150;

// The file as it is now; none when it cannot be read this moment.
std::optional<runtime::TSeenFile> file_now(const std::string& name) {
    try {
        return runtime::file_as_it_is(name);
    } catch (const runtime::Exception&) {
        return std::nullopt;
    }
}

// Whether the file now holds other bytes than those seen, and is there.
bool changed_and_present(const runtime::TSeenFile& seen, const std::optional<runtime::TSeenFile>& now) {
    return now && now->present && !seen.same_status(*now) && !seen.same_bytes(*now);
}

// Whether the file's status is still the one seen: then its bytes are not
// read at all.
bool status_as_seen(const std::string& name, const runtime::TSeenFile& seen) {
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0) return !seen.present && errno == ENOENT;
    return runtime::status_unchanged(seen, info);
}

class FolderWatch : public QObject {
public:
    FolderWatch(QWidget& window, TEditorWindow& editor)
        : QObject(&window),
          window_(window),
          editor_(editor),
          folder_(QDir::currentPath()),
          notices_(folder_, [this] { settle_.start(); }) {
        settle_.setSingleShot(true);
        settle_.setInterval(kSettleMilliseconds);
        connect(&settle_, &QTimer::timeout, this, [this] { check(); });
        window.installEventFilter(this);
        note_followed_files();
        watch_files();
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (receiver == &window_ && event->type() == QEvent::WindowActivate) settle_.start();
        return false;
    }

private:
    // The folder is compared only once no handler runs, no box is open and
    // no save holds the lock: until then the check comes again later.
    bool may_check_now() const {
        return !handler_running() && !QApplication::activeModalWidget() && !runtime::folder_lock_held();
    }

    void check() {
        if (!may_check_now()) {
            settle_.start();
            return;
        }
        if (own_files_changed() && !editor_.has_unsaved_edits())
            guarded([this] { editor_.load_files_again(); }, &window_);
        for (const TFollowedList& list : followed_lists()) {
            const std::optional<runtime::TSeenFile> shown = shown_of(list.file_name);
            if (shown && status_as_seen(list.file_name, *shown)) continue;
            const std::optional<runtime::TSeenFile> now = file_now(list.file_name);
            if (!now) continue;
            shown_[list.file_name] = *now;
            if (shown && changed_and_present(*shown, now)) guarded(list.read_again, &window_);
        }
        watch_files();
    }

    // What the window saw of its own files is what it loaded or saved
    // (runtime/seen_files.h); a file it never saw is not its own yet.
    bool own_files_changed() const {
        bool changed = false;
        for (const std::string& name : own_files()) {
            const std::optional<runtime::TSeenFile> seen = runtime::seen_file_of(name);
            if (!seen || status_as_seen(name, *seen)) continue;
            const std::optional<runtime::TSeenFile> now = file_now(name);
            if (changed_and_present(*seen, now)) changed = true;
            // The same bytes with a new status: no change, and cheap to
            // tell next time.
            else if (now && now->present && seen->present && !seen->same_status(*now) && seen->same_bytes(*now))
                runtime::remember_seen_file(name, *now);
        }
        return changed;
    }

    // A followed list shows its file as the window last read it: as this
    // watch last compared it, else as its read remembered it, else as it
    // was when the list was first followed.
    std::optional<runtime::TSeenFile> shown_of(const std::string& name) const {
        if (const auto shown = shown_.find(name); shown != shown_.end()) return shown->second;
        return runtime::seen_file_of(name);
    }

    void note_followed_files() {
        for (const TFollowedList& list : followed_lists()) {
            if (shown_of(list.file_name)) continue;
            if (const auto now = file_now(list.file_name)) shown_[list.file_name] = *now;
        }
    }

    // A save that renames its new file over the old one ends the watch on
    // the old file: every file of the window is watched again, as it is now.
    void watch_files() {
        note_followed_files();
        std::set<QString> wanted;
        for (const std::string& name : own_files()) wanted.insert(path_of(name));
        for (const TFollowedList& list : followed_lists()) wanted.insert(path_of(list.file_name));
        notices_.watch_files(wanted);
    }

    // A window that cannot name its files now (a map number that names
    // none) has none to compare.
    std::vector<std::string> own_files() const {
        try {
            return editor_.own_files();
        } catch (const std::exception&) {
            return {};
        }
    }
    std::vector<TFollowedList> followed_lists() const {
        try {
            return editor_.followed_lists();
        } catch (const std::exception&) {
            return {};
        }
    }

    QString path_of(const std::string& name) const {
        return folder_ + QLatin1Char('/') + QFile::decodeName(QByteArray::fromStdString(name));
    }

    QWidget& window_;
    TEditorWindow& editor_;
    const QString folder_;
    QTimer settle_;
    FolderNotices notices_;
    // What each followed list showed of its file.
    std::map<std::string, runtime::TSeenFile> shown_;
};

}  // namespace

void watch_folder_for(QWidget& window, TEditorWindow& editor) { new FolderWatch(window, editor); }

}  // namespace ui
