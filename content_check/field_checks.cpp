/*
 * Judges single values against the field catalogue and reports what it finds. A record is split
 * into its fields, each value passes the tests for no choice, list and range in turn, and the
 * first one that reports ends the work on it. Only a value that gets through them is followed to
 * the records it names. The targets' counts are set when the checker is built, while the memory of
 * missing files grows as it runs.
 */
#include "field_checks.h"

namespace content_check {

using content::fields::TField;
using content::fields::TFileKind;
using content::fields::TReference;
using content::fields::target_info;

namespace {

std::string label_of(const TField& field, bool english) {
    return "«" + (english ? field.label.en : field.label.ru) + "»";
}

}  // namespace

void TFieldChecker::check_record(const TFileKind& kind, const std::string& file, int line,
                                 std::span<const std::int32_t> record) {
    // Fields are numbered from 1 and the span from 0, so record[0] is field 1; a value the
    // catalogue has no field for is passed over.
    for (std::size_t k = 0; k < record.size(); ++k)
        if (const TField* field = kind.field(static_cast<int>(k) + 1))
            check_value(*field, file, line, field->position, record[k], record);
}

void TFieldChecker::check_value(const TField& field, const std::string& file, int line, int place,
                                std::int32_t value, std::span<const std::int32_t> record) {
    const std::string ru = label_of(field, false), en = label_of(field, true);
    // Comes before the list test, which would otherwise report the value as an error whenever the
    // list has no entry for it.
    if (field.no_choice && value == *field.no_choice) {
        report_.warning(file, line, place,
                        {ru + ": " + num(value) + " — в списке ничего не выбрано, окно покажет пустое поле",
                         en + ": " + num(value) + " means no entry of its list is chosen, and the window shows an "
                                                  "empty box"});
        return;
    }
    if (field.list) {
        const content::fields::TList& list = content::fields::list(*field.list);
        if (!list.entry_of(value)) {
            std::string save_ru, save_en;
            if (field.no_choice) {
                save_ru = ": окно не покажет его, а сохранение запишет " + num(*field.no_choice);
                save_en = ": the window shows no entry, and a save writes " + num(*field.no_choice);
            }
            report_.error(file, line, place,
                          {ru + ": значения " + num(value) + " нет в списке (" + list.values_text(false) + ")" + save_ru,
                           en + ": the value " + num(value) + " is not in its list (" + list.values_text(true) + ")" +
                               save_en});
            return;
        }
    }
    if (!field.range.contains(value)) {
        report_.error(file, line, place,
                      {ru + ": значение " + num(value) + " вне пределов от " + num(field.range.low) + " до " +
                           num(field.range.high),
                       en + ": the value " + num(value) + " lies outside " + num(field.range.low) + " to " +
                           num(field.range.high)});
        return;
    }
    // What a value refers to can depend on other values of its record, so the whole record is
    // handed down to this point.
    for (const TReference* reference : field.references_for(record))
        if (reference->checked) check_reference(field, *reference, file, line, place, value);
}

void TFieldChecker::check_reference(const TField& field, const TReference& reference, const std::string& file,
                                    int line, int place, std::int32_t value) {
    const auto& what = target_info(reference.target).what;
    // The value that stands for no reference ends here even when nothing is reported, or it would
    // be taken for a record number below.
    if (reference.none && value == *reference.none) {
        if (reference.none_is_noteworthy)
            report_.warning(file, line, place,
                            {label_of(field, false) + ": " + num(value) + " — " + what.ru + " не указан",
                             label_of(field, true) + ": " + num(value) + " names no " + what.en});
        return;
    }
    const auto found = targets_.find(reference.target);
    if (found == targets_.end() || !found->second.count) return;
    const TTargetState& target = found->second;
    // Records count from 1: with 12 of them, 1 and 12 pass while 0 and 13 go on to an error. A
    // missing table comes with a count of 0, so no value passes.
    if (value >= 1 && value <= *target.count) return;
    const std::string shown_file = visible_text(target.file);
    if (!target.present) {
        // insert gives false for a pair already kept, so a file with forty references to one
        // missing table gets a single error, at the first of them.
        if (!missing_told_.insert({file, reference.target}).second) return;
        report_.error(file, line, place,
                      {what.ru + " " + num(value) + ": в папке нет " + shown_file,
                       what.en + " " + num(value) + ": the folder holds no " + shown_file});
        return;
    }
    report_.error(file, line, place,
                  {what.ru + " " + num(value) + ", а в " + shown_file + " " + target.unit.ru + " " + num(*target.count),
                   what.en + " " + num(value) + ", but " + shown_file + " holds " + num(*target.count) + " " +
                       target.unit.en});
}

}  // namespace content_check
