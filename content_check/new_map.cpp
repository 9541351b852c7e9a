/*
 * Makes the ground and decoration files of a new map. The map number, the ground code and both
 * file names are checked before anything is written, and each failed check throws ENewMapRefused.
 * create_new_files then makes both files or neither.
 */
#include "new_map.h"

#include "content/fields.h"
#include "content/map_grid.h"
#include "new_files.h"

#include <sys/stat.h>

using content::TMapGrid;

namespace content_check {

namespace {

// Whether anything bears the name: a link counts, wherever it leads.
bool name_taken(const std::string& name) {
    struct stat info {};
    // lstat looks at the link itself, so one that leads nowhere is found too. Any failure of the
    // call counts as a free name, which leaves the decision to the creation itself.
    return ::lstat(name.c_str(), &info) == 0;
}

[[noreturn]] void refuse_existing(const std::string& file) {
    throw ENewMapRefused({"Файл " + visible_text(file) +
                              " уже есть: новая карта не заменяет существующую. Карта не создана.",
                          "There is a file " + visible_text(file) +
                              " already: a new map replaces no existing one. No map was made."});
}

}  // namespace

std::vector<std::string> new_map(const std::string& map_number, std::int32_t ground_code) {
    try {
        content::check_map_number(map_number);
    } catch (const runtime::ERefused& refused) {
        // The caught text serves as the Russian message. The English one is written out here, so
        // it must be kept in step with what check_map_number refuses.
        throw ENewMapRefused({refused.what(), "The map number " + quoted(map_number) +
                                                  " holds \"/\", \"\\\" or a NUL byte: no program opens such a "
                                                  "file. No map was made."});
    }
    const content::fields::TList& grounds = content::fields::list(content::fields::ListId::Grounds);
    if (!grounds.entry_of(ground_code))
        throw ENewMapRefused({"Код почвы " + num(ground_code) + " не из списка почв: " +
                                  grounds.values_text(false) + ". Карта не создана.",
                              "The ground code " + num(ground_code) + " is not in the ground list: " +
                                  grounds.values_text(true) + ". No map was made."});
    const std::string ground_file = content::ground_map_file_name(map_number);
    const std::string decor_file = content::decor_map_file_name(map_number);
    // Refuses the usual case before any file is staged. It cannot replace the check made at
    // creation, since a file may appear in between.
    for (const std::string& file : {ground_file, decor_file})
        if (name_taken(file)) refuse_existing(file);
    TMapGrid ground;
    // Cells are numbered from 1 to kSide in both directions, so the loops include kSide.
    for (int x = 1; x <= TMapGrid::kSide; ++x)
        for (int y = 1; y <= TMapGrid::kSide; ++y) ground.at(x, y) = ground_code;
    try {
        create_new_files({{decor_file, content::decor_map_text(TMapGrid{})},
                          {ground_file, content::ground_map_text(ground)}});
    } catch (const EExists& taken) {
        // A name taken since the check above gets the same refusal. The call does not return, so
        // the names below are given only when both files were made.
        refuse_existing(taken.name);
    }
    return {ground_file, decor_file};
}

}  // namespace content_check
