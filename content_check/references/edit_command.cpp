/*
 * Turns command-line words into typed values and carries an edit from its plan to the folder and
 * the printed result. The word readers return nothing on a bad word and put the problem, in both
 * languages, into the caller's TText. run_edit keeps a fixed order: finish interrupted saves,
 * plan, commit, print. A failure in the first two steps gives kCannotRun, one in the commit
 * kFailed.
 */
#include "edit_command.h"

#include "record_kinds.h"
#include "runtime/exceptions.h"
#include "runtime/file_messages.h"
#include "runtime/int_text.h"
#include "save/save_transaction.h"

#include <iostream>

namespace content_check::references {

namespace {

TText failure_text(const runtime::Exception& failure) { return {runtime::shown_message(failure), failure.what()}; }

std::optional<content::fields::Target> target_word(const std::string& word, TText& problem) {
    const auto target = target_named(word);
    if (!target)
        problem = {"вид " + quoted(word) + " не знаком: " + target_words(),
                   "the kind " + quoted(word) + " is none of " + target_words()};
    return target;
}

}  // namespace

TSpeech speech_of(const TInvocation& invocation) {
    return {invocation.program, invocation.language, invocation.format};
}

std::optional<std::int32_t> number_word(const std::string& word, TText& problem) {
    const auto number = runtime::try_str_to_int(word);
    if (!number) problem = {quoted(word) + " — не целое число", quoted(word) + " is not an integer"};
    return number;
}

std::optional<content::fields::FileKind> layer_word(const std::optional<std::string>& word, TText& problem) {
    if (!word || *word == "decor") return content::fields::FileKind::Decorations;
    if (*word == "ground") return content::fields::FileKind::Ground;
    problem = {"--layer: ground или decor", "--layer: ground or decor"};
    return std::nullopt;
}

// The caller must have checked that there are two words, since at() throws std::out_of_range
// otherwise. When both are bad, just the kind is reported.
std::optional<TRecordWords> record_words(const std::vector<std::string>& words, TText& problem) {
    const auto target = target_word(words.at(0), problem);
    if (!target) return std::nullopt;
    const auto number = number_word(words.at(1), problem);
    if (!number) return std::nullopt;
    return TRecordWords{*target, *number};
}

int run_edit(const TInvocation& invocation, const std::function<TFolderEdit()>& plan) {
    const bool dry_run = invocation.has("--dry-run");
    std::optional<TFolderEdit> edit;
    try {
        // Comes before the plan, which would otherwise be made from half-saved files. A dry run
        // leaves it out because it changes files.
        if (!dry_run) runtime::finish_interrupted_saves();
        edit = plan();
    } catch (const runtime::Exception& failure) {
        return invocation.fail(kCannotRun, failure_text(failure));
    }
    // A refused plan writes nothing and goes straight to printing, which gives its message and
    // status.
    if (edit->verdict == Verdict::Done && !dry_run) {
        try {
            commit(*edit);
        } catch (const runtime::Exception& failure) {
            return invocation.fail(kFailed, failure_text(failure));
        }
    }
    return print_edit(speech_of(invocation), *edit, dry_run, std::cout, std::cerr);
}

}  // namespace content_check::references
