#pragma once
// What the plans of folder_edits.h share: an edit stopped with its reason,
// the files it needs read whole, and the edit that the files hold once
// changed in memory.

#include "content_files.h"
#include "folder_edits.h"
#include "record_places.h"

#include <functional>
#include <optional>
#include <vector>

namespace content_check::references {

extern const TText kNothingChanged;

TText joined(const TText& first, const TText& second);

TFolderEdit stopped(Verdict verdict, TText message, std::vector<TDiagnostic> findings = {},
                    std::vector<TListedReference> references = {});

// The findings of the files.
std::vector<TDiagnostic> findings_of(const std::vector<const TContentFile*>& files);

// Stops when a file of the searched kinds, or one of `records`, cannot be
// read whole.
std::optional<TFolderEdit> stop_at_unreadable(const TContentFiles& files, const std::vector<TContentFile*>& records,
                                              const std::vector<TSearchField>& search);

// The edit the files hold now: every file changed, with its new bytes, and
// those `listed_unchanged` names too. It cannot run when a changed file holds
// what a rewrite would lose.
TFolderEdit changes_of(const TContentFiles& files,
                       const std::function<bool(const TContentFile&)>& listed_unchanged = {});

}  // namespace content_check::references
