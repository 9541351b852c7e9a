#pragma once
// The quest table: up to 100 quests, each five conditions and five actions
// (30 integers written of a row of 50), a name and a hint. The quests are
// kept in "quest_attr.prf"; the names and hints of quests 1 to 5 only, in
// "quest_name.prf" and "quest_tip.prf", five lines each. Those of later
// quests live for the run.

#include "file_names.h"
#include "table_files/edited_table.h"
#include "table_files/field_values.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace content {

// The fields of condition n or action n (n from 1 to 5): its kind code,
// its id, and its amount (a condition) or value (an action).
struct TQuestStepFields {
    int kind;
    int id;
    int amount;
};
constexpr TQuestStepFields condition_fields(int n) { return {3 * n - 2, 3 * n - 1, 3 * n}; }
constexpr TQuestStepFields action_fields(int n) { return {15 + 3 * n - 2, 15 + 3 * n - 1, 15 + 3 * n}; }

// The number of lines of a hint that are stored: the lines as the hint box
// shows them, a wrapped line counting as several.
inline constexpr int kStoredHintLines = 5;

// The hint that the shown lines make: lines 1 to 5 joined with nothing
// between them; missing lines count as empty, later ones are dropped.
std::string hint_from_lines(const std::vector<std::string>& shown_lines);

// What the window supplies for the current quest: the fields of conditions
// 1 to 5, then of actions 1 to 5 (kind, id, amount or value each), in that
// order; the name; the hint, as Windows-1251 bytes.
struct TQuestValues {
    std::vector<table_files::TFieldValue> fields;
    std::string name;
    std::string hint;
};

// What the window does while quests are loaded and shown, in the order
// that load_quests and show_quest call it.
struct TQuestView {
    std::function<void()> empty_list;
    std::function<void(const std::string& name)> append_name;
    std::function<void(const std::string& hint)> show_hint;
    std::function<void(const std::string& name)> show_name;
    // Copies the fields of the current quest into the kind selectors and
    // the id, amount and value boxes.
    std::function<void()> loader;
};

class TQuestTable : public table_files::TEditedTable {
public:
    static constexpr int kCapacity = 100;
    static constexpr int kWidth = 50;
    static constexpr int kFieldsWritten = 30;
    static constexpr int kStoredTexts = 5;  // names and hints of quests 1 to 5

    TQuestTable();

    const std::string& name(std::int32_t quest) const { return names[kNames].name(quest); }
    const std::string& hint(std::int32_t quest) const { return names[kHints].name(quest); }

    // Reads the quests, then the hints; the view empties its list; reads
    // the names and appends names 1 to 5; then show_quest. Only when all of
    // that ran do the three files count as loaded. current is kept.
    void load_quests(const TQuestView& view);
    // The hint, the name, then the fields of quest current.
    void show_quest(const TQuestView& view) const;

    // Stores the fields in order, then the name, then the hint, into quest
    // current; a text that is not an integer stops there.
    void store_quest(const TQuestValues& values);
    // store_quest, then the three files as one save.
    void save_quests(const TQuestValues& values);

    // Raises the quest count by one; the new quest keeps what its row, name
    // and hint held. A full table is refused and nothing changes.
    std::int32_t add_quest();

private:
    // Indexes of the name lists, in the order a save writes them.
    static constexpr std::size_t kNames = 0;
    static constexpr std::size_t kHints = 1;
};

}  // namespace content
