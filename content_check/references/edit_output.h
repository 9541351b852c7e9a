#pragma once
// What the reference commands print: a reference a line, in the form of the
// checker's findings (FILE:LINE:FIELD: the record that refers, «its field»),
// each file an edit changed with what it did there, then a summary line that
// begins with the program's name; or one JSON object on standard output,
// whatever the outcome.

#include "content_check/report_output.h"
#include "folder_edits.h"
#include "listed_references.h"

#include <ostream>
#include <string>

namespace content_check::references {

struct TSpeech {
    std::string program = "content_check";
    Language language = Language::Russian;
    OutputFormat format = OutputFormat::Text;
};

// "loot_file.prf:3:4: лут 2 "Разбойники", «Предмет 2»", and after it what a
// clear set: ": 4 → 0".
std::string reference_line(const TListedReference& reference, Language language);

// The list "refs" gives. Returns the exit status: 0, or 2 when files that
// may hold references could not be searched.
int print_reference_list(const TSpeech& speech, const TReferenceList& list, std::ostream& out, std::ostream& err);

// An edit, written or (dry_run) only planned. Returns the exit status: 0
// done, 1 refused, 2 when it cannot run.
int print_edit(const TSpeech& speech, const TFolderEdit& edit, bool dry_run, std::ostream& out, std::ostream& err);

}  // namespace content_check::references
