/*
 * Plans the insert or delete of numbered records on files loaded in memory, from which changes_of
 * makes the edit to give back. Both plans turn maps and tiles away, load the files through
 * prepare, check the numbers, move the references and change the records last. That order matters,
 * because found references view the rows and carry the old record numbers. A stop on the way gives
 * back a verdict with its reason and drops the loaded files, with whatever was already changed in
 * them.
 */
#include "folder_edits.h"

#include "content/file_names.h"
#include "plan_steps.h"
#include "record_titles.h"

#include <functional>

namespace content_check::references {

using content::fields::Target;
using content::fields::file_kind;

namespace {

// Why a map or a tile takes no insert and no delete.
TText not_numbered(Target target) {
    // The callers pass a map or a tile; whatever is not a map gets the tile's reason.
    if (target == Target::Map)
        return {"карты не нумеруются подряд: карта — это её файлы, названные текстом номера («1» и «01» — две карты), "
                "и ни одна программа не говорит, какую карту называет локация квеста. Вставлять и удалять нечего: "
                "новую карту делает new-map, а что называет карту, покажет refs map N",
                "maps are not numbered in a row: a map is its files, named by its number text (\"1\" and \"01\" are "
                "two maps), and no program says which map a quest's location names. There is nothing to insert or "
                "delete: new-map makes a map, and refs map N shows what names one"};
    return {"код плитки — это её место в списке декораций редактора декораций и в листе decor_block.bmp: вставка "
            "или удаление сдвинули бы рисунки прочь от их названий. Заменить плитку на картах можно командой "
            "replace-tile",
            "a tile's code is its place in the decoration editor's list and in decor_block.bmp: an insert or a "
            "delete would move the pictures away from their names. replace-tile replaces a tile on the maps"};
}

// A target without a table falls to the loot names file, so maps and tiles must be turned away
// before this is asked.
std::string records_file_name(Target target) {
    if (const auto table = content::fields::table_of(target)) return file_kind(*table).file_name;
    return content::kLootNamesFile;
}

// "записей" / "records", what the records' file holds.
TText unit_of(Target target) {
    return target == Target::LootName ? TText{"названий", "names"} : TText{"записей", "records"};
}

TText holds(Target target, int count) {
    const std::string file = visible_text(records_file_name(target));
    const TText unit = unit_of(target);
    return {"в " + file + " " + unit.ru + " " + num(count), file + " holds " + num(count) + " " + unit.en};
}

// What an insert or a delete works on, read: the records, or why not.
struct TPrepared {
    std::vector<TSearchField> search;
    TContentFiles files;
    // Points into the files above, so the two must stay together: a copy of this struct would
    // still point at the first one's files.
    std::optional<TTargetRecords> records;
    // Once this is set the plan must return it, since records may be empty.
    std::optional<TFolderEdit> stop;
};

void prepare(TPrepared& prepared, Target target, const TText& no_file) {
    prepared.records = target_records(prepared.files, target);
    if (!prepared.records) {
        const std::string file = visible_text(records_file_name(target));
        prepared.stop = stopped(Verdict::CannotRun, {"в папке нет " + file + ": " + no_file.ru,
                                                     "the folder holds no " + file + ": " + no_file.en});
        return;
    }
    // The files to be rewritten are tested along with those searched: a reference in a file that
    // cannot be read whole would keep its old number.
    prepared.stop = stop_at_unreadable(prepared.files, prepared.records->files(), prepared.search);
}

}  // namespace

TFolderEdit plan_insert(Target target, int at, int count) {
    if (target == Target::Map || target == Target::Tile) return stopped(Verdict::CannotRun, not_numbered(target));
    TPrepared prepared{fields_naming(target), TContentFiles(kinds_for(target)), {}, {}};
    prepare(prepared, target, {"вставлять некуда", "there is nothing to insert into"});
    if (prepared.stop) return *prepared.stop;
    TTargetRecords& records = *prepared.records;
    const int records_held = records.count();
    // Made before the range check, since the refusal quotes it; a number with no record just gives
    // a title without a name.
    const TText title = target_title(prepared.files, target, at);
    // One past the last is allowed and appends: with 10 records, at may be 1 to 11.
    if (at < 1 || at > records_held + 1) {
        const std::string last = num(records_held + 1);
        const TText held = holds(target, records_held);
        return stopped(Verdict::CannotRun, {title.ru + ": вставить можно перед 1–" + last + " (" + last +
                                                " — в конец), " + held.ru,
                                            title.en + ": records go in before 1 to " + last + " (" + last +
                                                ": at the end), and " + held.en});
    }
    if (count < 1)
        return stopped(Verdict::CannotRun, {"вставляется хотя бы одна запись", "at least one record is inserted"});
    // With 98 records and a capacity of 100, a count of 2 gives 100 and fits; 3 gives 101 and is
    // refused.
    if (records_held + count > records.capacity) {
        const TText held = holds(target, records_held);
        return stopped(Verdict::Refused,
                       joined({held.ru + " из " + num(records.capacity) + ": ещё " + num(count) +
                                   (count == 1 ? " не поместится." : " не поместятся."),
                               held.en + " of " + num(records.capacity) + ": " + num(count) +
                                   (count == 1 ? " more does not fit." : " more do not fit.")},
                              kNothingChanged));
    }
    // Numbers from at upwards move, since the record now at that place is pushed down too: with at
    // 5 and count 2, 4 stays and 5 becomes 7. Numbers above the capacity can name no record and
    // are left as they are.
    const std::vector<TFoundReference> moving = find_references(
        prepared.files, prepared.search, [&](std::int32_t value) { return value >= at && value <= records.capacity; });
    // The move must precede the insert, which shifts the rows that the found places view; a search
    // made afterwards would also meet the values of the new records.
    const std::vector<TFoundReference> beyond = move_references(moving, count, records.capacity);
    if (!beyond.empty()) {
        const std::string most = num(records.capacity);
        return stopped(Verdict::Refused,
                       joined({"ссылки ниже после сдвига назвали бы номер больше " + most +
                                   ", а больше программы не держат.",
                               "the references below would name a number above " + most +
                                   " after the move, and the programs hold no more."},
                              kNothingChanged),
                       {}, listed(prepared.files, beyond));
    }
    // The references are already moved in memory here, yet a refusal leaves them out, as
    // changes_of is not reached.
    std::vector<TDiagnostic> lost = insert_records(records, at, count);
    if (!lost.empty())
        return stopped(Verdict::Refused,
                       joined({"вставка вытеснила бы тексты ниже за строки, которые хранят программы, и они пропали бы.",
                               "the insert would push the texts below past the lines the programs keep, and they "
                               "would be lost."},
                              kNothingChanged),
                       std::move(lost));
    return changes_of(prepared.files);
}

TFolderEdit plan_delete(Target target, int number, bool clear_references) {
    if (target == Target::Map || target == Target::Tile) return stopped(Verdict::CannotRun, not_numbered(target));
    TPrepared prepared{fields_naming(target), TContentFiles(kinds_for(target)), {}, {}};
    prepare(prepared, target, {"удалять неоткуда", "there is nothing to delete from"});
    if (prepared.stop) return *prepared.stop;
    TTargetRecords& records = *prepared.records;
    const TText title = target_title(prepared.files, target, number);
    if (number < 1 || number > records.count()) {
        const TText held = holds(target, records.count());
        return stopped(Verdict::CannotRun,
                       {title.ru + ": такого нет, " + held.ru, title.en + ": there is none, " + held.en});
    }
    // What the deleted record itself names goes with it.
    const auto elsewhere = [&](std::function<bool(std::int32_t)> matches) {
        std::vector<TFoundReference> found = find_references(prepared.files, prepared.search, matches);
        std::erase_if(found, [&](const TFoundReference& each) {
            // The deleted record is known by its file and number, so this filter holds only while
            // the rows still have their old numbers. For the loot names table is nullptr, and
            // nothing is filtered out.
            return records.table && each.place.file == records.table && each.place.record == number;
        });
        return found;
    };
    // Searched before any number moves: once number + 1 has moved down to number, the two could
    // not be told apart.
    const std::vector<TFoundReference> naming = elsewhere([&](std::int32_t value) { return value == number; });
    std::vector<TListedReference> cleared;
    if (!naming.empty()) {
        if (!clear_references)
            return stopped(Verdict::Refused,
                           {title.ru + " остаётся: на него ссылаются, мест: " +
                                num(static_cast<long long>(naming.size())) +
                                ". Ни один файл не изменён; ключ --clear-references снимет эти ссылки.",
                            title.en + " stays: " +
                                (naming.size() == 1 ? std::string("1 reference names it")
                                                    : num(static_cast<long long>(naming.size())) + " references name it") +
                                ". No file was changed; --clear-references clears them."},
                           {}, listed(prepared.files, naming));
        for (const TFoundReference& each : naming) {
            // Listed first, while the field still holds the old number; clear_reference then
            // overwrites it.
            TListedReference reference = listed(prepared.files, each);
            const auto set = clear_reference(each);
            // One reference without a value for none stops the whole delete. Those cleared earlier
            // in the loop were changed in memory alone.
            if (!set)
                return stopped(Verdict::CannotRun,
                               joined({"ссылку ниже снять нечем: у её поля нет значения «нет».",
                                       "the reference below cannot be cleared: its field has no value for none."},
                                      kNothingChanged),
                               {}, {reference});
            reference.cleared = listed(*set);
            cleared.push_back(std::move(reference));
        }
    }
    // Deleting 4 turns 5 into 4 and 6 into 5. A move down cannot pass the capacity, so the result
    // needs no look. This must come before delete_record: after it, the filter in elsewhere would
    // skip the record that took over the number, and its own references would stay unmoved.
    move_references(elsewhere([&](std::int32_t value) { return value > number && value <= records.capacity; }), -1,
                    records.capacity);
    delete_record(records, number);
    TFolderEdit edit = changes_of(prepared.files);
    // The cleared references are reported with a finished edit; with another verdict the edit
    // stays as changes_of made it.
    if (edit.verdict == Verdict::Done) edit.references = std::move(cleared);
    return edit;
}

}  // namespace content_check::references
