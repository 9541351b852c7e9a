#pragma once
// The values of records and map cells against the field catalogue
// (content/fields.h): a selector left with no entry chosen, a value outside
// its field's list or range, and a number that names nothing in the file it
// refers to. The messages name each field by its label in the window.

#include "content/fields.h"
#include "report.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>

namespace content_check {

// What the folder offers to the numbers that refer to a target.
struct TTargetState {
    std::string file;            // the file whose records, lines or tiles the numbers name
    std::optional<int> count;    // how many it holds; nothing: unknown (its own fault is reported), not checked
    bool present = false;        // whether the folder holds the file at all
    TText unit{"записей", "records"};
};

class TFieldChecker {
public:
    TFieldChecker(TReport& report, std::map<content::fields::Target, TTargetState> targets)
        : report_(report), targets_(std::move(targets)) {}

    // Checks each value of a record of the kind (value k is field k), as
    // the line of the file gives it.
    void check_record(const content::fields::TFileKind& kind, const std::string& file, int line,
                      std::span<const std::int32_t> record);
    // Checks one value of a field; `place` is the field the report names
    // (for a map cell, its column).
    void check_value(const content::fields::TField& field, const std::string& file, int line, int place,
                     std::int32_t value, std::span<const std::int32_t> record);

private:
    void check_reference(const content::fields::TField& field, const content::fields::TReference& reference,
                         const std::string& file, int line, int place, std::int32_t value);

    TReport& report_;
    std::map<content::fields::Target, TTargetState> targets_;
    // A file that lacks its target is told once per file that names it.
    std::set<std::pair<std::string, content::fields::Target>> missing_told_;
};

}  // namespace content_check
