/*
 * Words the question a map editor asks on closing with unsaved changes, and picks the map number
 * that its save writes. The question takes its number from map_to_save_on_close too, so the two
 * follow one rule.
 */
#include "map_close_question.h"

#include "editor_window.h"
#include "ui/painting/text.h"

#include <QStringList>

#include <exception>

namespace ui {

namespace {

// "файл a.prf", "файлы a.prf и b.prf".
QString files_named(const std::vector<std::string>& files) {
    QStringList names;
    for (const std::string& file : files) names << to_qstring(file);
    if (names.size() == 1) return QStringLiteral("файл ") + names.front();
    // files must hold at least one name, since takeLast needs an element. Names a, b and c give
    // "файлы a, b и c".
    const QString last = names.takeLast();
    return QStringLiteral("файлы %1 и %2").arg(names.join(QStringLiteral(", ")), last);
}

}  // namespace

std::string map_to_save_on_close(const std::optional<std::string>& edited_map, const TEdit& map_box) {
    return edited_map ? *edited_map : map_box.text();
}

QString map_close_question(const QString& changes, const std::optional<std::string>& edited_map,
                           const TEdit& map_box,
                           const std::function<std::vector<std::string>(const std::string&)>& files_of) {
    try {
        const std::string number = map_to_save_on_close(edited_map, map_box);
        const QString files = files_named(files_of(number));
        if (edited_map)
            return QStringLiteral("%1 карты %2 не сохранены. «Сохранить» запишет их в %3.")
                .arg(changes, to_qstring(number), files);
        return QStringLiteral("%1 не сохранены. «Сохранить» запишет их в %2, по номеру %3 из поля «Карта №».")
            .arg(changes, files, to_qstring(number));
    } catch (const std::exception&) {
        // Reached when reading the box's text or files_of throws, so that closing still has a
        // question to ask.
        return plain_unsaved_edits_question();
    }
}

}  // namespace ui
