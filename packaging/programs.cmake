# The programs of the suite, the one table of their names: the target, the
# command it installs as, and its menu entry (names and comments in English
# and Russian, keywords parted by commas; MENU_OPTION is what the entry
# passes). The menu starts each program on the content folder the user
# chooses; the calculator reads and writes no files, so it starts without
# asking.
#
# The Russian name is also the title of the program's window and of its
# message boxes: program_names.h, made from this table, holds each one as
# program_names::TARGET.

# Records one program of the table in the global property SUITE_PROGRAMS and
# its fields in SUITE_PROGRAM_<target>_<FIELD>.
function(suite_program target command)
  set(fields NAME NAME_RU COMMENT COMMENT_RU KEYWORDS KEYWORDS_RU MENU_OPTION)
  cmake_parse_arguments(ARG "" "${fields}" "" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${target})
  set_property(GLOBAL PROPERTY SUITE_PROGRAM_${target}_COMMAND ${command})
  foreach(field IN LISTS fields)
    set_property(GLOBAL PROPERTY SUITE_PROGRAM_${target}_${field} "${ARG_${field}}")
  endforeach()
endfunction()

# A field of a program of the table.
function(suite_program_field target field result)
  get_property(value GLOBAL PROPERTY SUITE_PROGRAM_${target}_${field})
  set(${result} "${value}" PARENT_SCOPE)
endfunction()

suite_program(item_editor rpg-item-editor
  NAME "Item Editor" NAME_RU "Редактор предметов"
  COMMENT "Edit the game's items: types, levels, qualities and abilities"
  COMMENT_RU "Предметы игры: типы, уровни, качество и способности"
  KEYWORDS "game,items,weapons,armour" KEYWORDS_RU "игра,предметы,оружие,доспехи"
  MENU_OPTION --choose-folder)
suite_program(item_editor_basic rpg-item-editor-basic
  NAME "Item Editor (basic edition)" NAME_RU "Редактор предметов (базовая версия)"
  COMMENT "Edit the game's items with twelve item types and four qualities"
  COMMENT_RU "Предметы игры: двенадцать типов и четыре качества"
  KEYWORDS "game,items,weapons,armour" KEYWORDS_RU "игра,предметы,оружие,доспехи"
  MENU_OPTION --choose-folder)
suite_program(loot_editor rpg-loot-editor
  NAME "Loot Editor" NAME_RU "Редактор добычи"
  COMMENT "Edit which items monsters and chests drop, and with which chance"
  COMMENT_RU "Какие предметы выпадают из монстров и сундуков и с каким шансом"
  KEYWORDS "game,loot,drops,chance" KEYWORDS_RU "игра,лут,добыча,шанс"
  MENU_OPTION --choose-folder)
suite_program(monster_editor rpg-monster-editor
  NAME "Monster Editor" NAME_RU "Редактор монстров"
  COMMENT "Edit the game's monsters: ranks, levels, rewards, combat values and abilities"
  COMMENT_RU "Монстры игры: ранг, уровень, награда, боевые показатели и способности"
  KEYWORDS "game,monsters,mobs" KEYWORDS_RU "игра,монстры,мобы"
  MENU_OPTION --choose-folder)
suite_program(quest_editor rpg-quest-editor
  NAME "Quest Editor" NAME_RU "Редактор заданий"
  COMMENT "Edit the game's quests: names, hints, conditions and actions"
  COMMENT_RU "Задания игры: названия, подсказки, условия и действия"
  KEYWORDS "game,quests" KEYWORDS_RU "игра,квесты,задания"
  MENU_OPTION --choose-folder)
suite_program(decor_editor rpg-decor-editor
  NAME "Map Decoration Editor" NAME_RU "Редактор декораций карт"
  COMMENT "Paint the ground and the decorations of the game's 30 × 30 maps"
  COMMENT_RU "Почва и декорации карт игры 30 × 30"
  KEYWORDS "game,map,tiles,decorations" KEYWORDS_RU "игра,карта,тайлы,декорации"
  MENU_OPTION --choose-folder)
suite_program(spawn_editor rpg-spawn-editor
  NAME "Monster Spawn Editor" NAME_RU "Редактор точек появления монстров"
  COMMENT "Place the monster spawn points on the game's maps"
  COMMENT_RU "Точки появления монстров на картах игры"
  KEYWORDS "game,map,spawn,monsters" KEYWORDS_RU "игра,карта,спавн,монстры"
  MENU_OPTION --choose-folder)
suite_program(stat_calculator rpg-stat-calculator
  NAME "Statistics Calculator" NAME_RU "Калькулятор характеристик"
  COMMENT "See how strength, agility, intellect and level turn into combat statistics"
  COMMENT_RU "Как сила, ловкость, интеллект и уровень дают боевые характеристики"
  KEYWORDS "game,statistics,calculator" KEYWORDS_RU "игра,характеристики,калькулятор")

# program_names.h, in the build folder, for every target that links
# program_names. It is rewritten only when a name changes.
function(write_program_names_header)
  set(names_body "")
  get_property(programs GLOBAL PROPERTY SUITE_PROGRAMS)
  foreach(target IN LISTS programs)
    suite_program_field(${target} NAME_RU name)
    string(APPEND names_body "inline constexpr char ${target}[] = \"${name}\";\n")
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/program_names.h CONTENT [[#pragma once
// Each program's name in Russian, as its menu entry shows it; its window
// and its message boxes bear it. Made by CMake from packaging/programs.cmake:
// change the names there.

namespace program_names {
@names_body@}  // namespace program_names
]] @ONLY)
endfunction()
write_program_names_header()
add_library(program_names INTERFACE)
target_include_directories(program_names INTERFACE ${CMAKE_BINARY_DIR}/generated)
