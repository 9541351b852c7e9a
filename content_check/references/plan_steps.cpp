/*
 * Builds the result of an edit, whether it stops or goes through. stop_at_unreadable checks the
 * files the edit depends on, changes_of turns the files changed in memory into new content, and
 * both use stopped for an edit that goes no further. Nothing is written to disk here.
 */
#include "plan_steps.h"

#include "runtime/exceptions.h"

#include <algorithm>

namespace content_check::references {

const TText kNothingChanged{"Ни один файл не изменён.", "No file was changed."};

TText joined(const TText& first, const TText& second) {
    return {first.ru + " " + second.ru, first.en + " " + second.en};
}

TFolderEdit stopped(Verdict verdict, TText message, std::vector<TDiagnostic> findings,
                    std::vector<TListedReference> references) {
    // The files stay empty here, so committing a stopped edit would add nothing to the save.
    TFolderEdit edit;
    edit.verdict = verdict;
    edit.message = std::move(message);
    edit.findings = std::move(findings);
    edit.references = std::move(references);
    return edit;
}

std::vector<TDiagnostic> findings_of(const std::vector<const TContentFile*>& files) {
    std::vector<TDiagnostic> findings;
    for (const TContentFile* file : files) findings.insert(findings.end(), file->findings.begin(), file->findings.end());
    return findings;
}

std::optional<TFolderEdit> stop_at_unreadable(const TContentFiles& files, const std::vector<TContentFile*>& records,
                                              const std::vector<TSearchField>& search) {
    std::vector<const TContentFile*> unreadable = unreadable_files(files, search);
    // A file that belongs to both groups is added once, or its findings would be listed twice.
    for (const TContentFile* file : records)
        if (!file->readable && std::find(unreadable.begin(), unreadable.end(), file) == unreadable.end())
            unreadable.push_back(file);
    if (unreadable.empty()) return std::nullopt;
    return stopped(Verdict::CannotRun,
                   {"эти файлы не читаются так, как их читают программы (ниже). Ни один файл не изменён.",
                    "these files cannot be read as the programs read them (below). No file was changed."},
                   findings_of(unreadable));
}

TFolderEdit changes_of(const TContentFiles& files, const std::function<bool(const TContentFile&)>& listed_unchanged) {
    TFolderEdit edit;
    std::vector<const TContentFile*> lossy;
    for (const TContentFile& file : files.all()) {
        // The counts are the only sign of a change: code that alters a file's rows or lines must
        // also raise a count, or the new content is left out of the edit.
        const bool changed = file.counts.any();
        if (!changed && !(listed_unchanged && listed_unchanged(file))) continue;
        TFileChange change{file.name, file.map_number, file.kind->shape, changed, {}, file.counts};
        if (changed) {
            // The loop goes on after a lossy file, so that the final message can cover them all.
            if (!file.findings.empty()) lossy.push_back(&file);
            try {
                change.content = file.program_form();
            } catch (const runtime::ERefused& refused) {
                // A refusal ends the plan at once, dropping the changes gathered so far and any
                // lossy files noted; its one text serves for both languages.
                return stopped(Verdict::CannotRun, joined({refused.what(), refused.what()}, kNothingChanged));
            }
        }
        edit.files.push_back(std::move(change));
    }
    if (!lossy.empty())
        return stopped(Verdict::CannotRun,
                       {"эти файлы пришлось бы переписать, а в них есть то, чего программы не читают или не пишут "
                        "(ниже): переписанные, они бы это потеряли. Ни один файл не изменён: исправьте их (content_check "
                        "покажет всё).",
                        "these files would have to be rewritten, and they hold what the programs do not read or "
                        "write (below): rewritten, they would lose it. No file was changed: mend them first "
                        "(content_check shows all)."},
                       findings_of(lossy));
    return edit;
}

}  // namespace content_check::references
