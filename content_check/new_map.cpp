#include "new_map.h"

#include "content/map_grid.h"
#include "runtime/code_page.h"
#include "runtime/exceptions.h"
#include "runtime/text_file.h"
#include "save/save_transaction.h"

using content::TMapGrid;
using content::check_map_number;
using content::decor_map_file_name;
using content::decor_map_text;
using content::ground_map_file_name;
using content::ground_map_text;

namespace content_check {

void new_map(const std::string& map_number, std::int32_t ground_code) {
    check_map_number(map_number);
    if (ground_code != 0 && ground_code != 1 && ground_code != 2 && ground_code != 9)
        throw runtime::ERefused("Код почвы " + std::to_string(ground_code) +
                                " не из списка почв: 0, 1, 2 или 9. Карта не создана.");
    const std::string ground_file = ground_map_file_name(map_number);
    const std::string decor_file = decor_map_file_name(map_number);
    for (const std::string& file : {ground_file, decor_file})
        if (runtime::file_exists(file))
            throw runtime::ERefused("Файл " + runtime::ansi_to_utf8(file) +
                                    " уже есть: новая карта не заменяет существующую. Карта не создана.");
    TMapGrid ground;
    for (int x = 1; x <= TMapGrid::kSide; ++x)
        for (int y = 1; y <= TMapGrid::kSide; ++y) ground.at(x, y) = ground_code;
    runtime::TSaveTransaction save;
    save.add_file(decor_file, decor_map_text(TMapGrid{}));
    save.add_file(ground_file, ground_map_text(ground));
    save.commit();
}

}  // namespace content_check
