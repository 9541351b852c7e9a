#pragma once
// What the reference commands' rows share (refs, insert, delete and
// replace-tile): the words of their command lines, and the road of an edit
// from its plan to the folder.

#include "content_check/command_line.h"
#include "edit_output.h"
#include "folder_edits.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace content_check::references {

TSpeech speech_of(const TInvocation& invocation);

// A number, a --layer value (decorations when none is given); nothing,
// with the problem for the usage message, when the word is none.
std::optional<std::int32_t> number_word(const std::string& word, TText& problem);
std::optional<content::fields::FileKind> layer_word(const std::optional<std::string>& word, TText& problem);

// The record a command line's first two words name, KIND N; nothing, with
// the problem, when either word names none.
struct TRecordWords {
    content::fields::Target target;
    std::int32_t number;
};
std::optional<TRecordWords> record_words(const std::vector<std::string>& words, TText& problem);

// Plans the edit and, unless --dry-run was given, writes it as one save,
// after completing a save that a failure or a kill cut short, as every
// program's load does; then prints it. Returns the exit status.
int run_edit(const TInvocation& invocation, const std::function<TFolderEdit()>& plan);

}  // namespace content_check::references
