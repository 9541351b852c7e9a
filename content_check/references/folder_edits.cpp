/*
 * Counts the files a plan changed and saves them: every changed file is added to one transaction
 * before its commit, and files listed unchanged are skipped.
 */
#include "folder_edits.h"

#include "save/save_transaction.h"

#include <algorithm>

namespace content_check::references {

int TFolderEdit::files_changed() const {
    return static_cast<int>(std::count_if(files.begin(), files.end(), [](const TFileChange& f) { return f.changed; }));
}

void commit(const TFolderEdit& edit) {
    runtime::TSaveTransaction save;
    for (const TFileChange& change : edit.files)
        if (change.changed) save.add_file(change.file, change.content);
    save.commit();
}

}  // namespace content_check::references
