#pragma once
// The choice of a three-way merge for one thing (a record, a line, a
// field, a cell, a spawn) that each version holds or not (nullptr).

#include "content_check/report.h"

#include <functional>
#include <string>

namespace content_check::git {

enum class Choice {
    Ours,            // the sides agree, or only ours changed it
    Theirs,          // only theirs changed it
    BothChanged,     // both changed it, each in its own way
    AddedBoth,       // both added it, each in its own way
    ChangedRemoved,  // ours changed it, theirs removed it
    RemovedChanged,  // ours removed it, theirs changed it
};

template <class T>
Choice choose(const T* base, const T* ours, const T* theirs) {
    const auto same = [](const T* a, const T* b) { return a == b || (a && b && *a == *b); };
    if (same(ours, theirs) || same(theirs, base)) return Choice::Ours;
    if (same(ours, base)) return Choice::Theirs;
    if (ours && theirs) return base ? Choice::BothChanged : Choice::AddedBoth;
    return ours ? Choice::ChangedRemoved : Choice::RemovedChanged;
}

// A message in both languages, made by one function of the language.
inline TText in_both(const std::function<std::string(bool english)>& words) { return {words(false), words(true)}; }

// What happened to a thing in conflict, in words; for BothChanged, with
// the words for each side's value.
std::string conflict_words(Choice choice, bool english, const std::string& ours = {}, const std::string& theirs = {});

}  // namespace content_check::git
