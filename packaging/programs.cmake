# The programs of the suite and their menu entries. The menu starts each
# program on the content folder the user chooses; the calculator reads and
# writes no files, so it starts without asking.

install_program(item_editor rpg-item-editor
  NAME "Item Editor" NAME_RU "Редактор предметов"
  COMMENT "Edit the game's items: types, levels, qualities and abilities"
  COMMENT_RU "Предметы игры: типы, уровни, качество и способности"
  KEYWORDS "game,items,weapons,armour" KEYWORDS_RU "игра,предметы,оружие,доспехи"
  MENU_OPTION --choose-folder)
install_program(item_editor_basic rpg-item-editor-basic
  NAME "Item Editor (basic edition)" NAME_RU "Редактор предметов (базовая версия)"
  COMMENT "Edit the game's items with twelve item types and four qualities"
  COMMENT_RU "Предметы игры: двенадцать типов и четыре качества"
  KEYWORDS "game,items,weapons,armour" KEYWORDS_RU "игра,предметы,оружие,доспехи"
  MENU_OPTION --choose-folder)
install_program(loot_editor rpg-loot-editor
  NAME "Loot Editor" NAME_RU "Редактор добычи"
  COMMENT "Edit which items monsters and chests drop, and with which chance"
  COMMENT_RU "Какие предметы выпадают из монстров и сундуков и с каким шансом"
  KEYWORDS "game,loot,drops,chance" KEYWORDS_RU "игра,лут,добыча,шанс"
  MENU_OPTION --choose-folder)
install_program(monster_editor rpg-monster-editor
  NAME "Monster Editor" NAME_RU "Редактор монстров"
  COMMENT "Edit the game's monsters: ranks, levels, rewards, combat values and abilities"
  COMMENT_RU "Монстры игры: ранг, уровень, награда, боевые показатели и способности"
  KEYWORDS "game,monsters,mobs" KEYWORDS_RU "игра,монстры,мобы"
  MENU_OPTION --choose-folder)
install_program(quest_editor rpg-quest-editor
  NAME "Quest Editor" NAME_RU "Редактор заданий"
  COMMENT "Edit the game's quests: names, hints, conditions and actions"
  COMMENT_RU "Задания игры: названия, подсказки, условия и действия"
  KEYWORDS "game,quests" KEYWORDS_RU "игра,квесты,задания"
  MENU_OPTION --choose-folder)
install_program(decor_editor rpg-decor-editor
  NAME "Map Decoration Editor" NAME_RU "Редактор декораций карт"
  COMMENT "Paint the ground and the decorations of the game's 30 × 30 maps"
  COMMENT_RU "Почва и декорации карт игры 30 × 30"
  KEYWORDS "game,map,tiles,decorations" KEYWORDS_RU "игра,карта,тайлы,декорации"
  MENU_OPTION --choose-folder)
install_program(spawn_editor rpg-spawn-editor
  NAME "Monster Spawn Editor" NAME_RU "Редактор точек появления монстров"
  COMMENT "Place the monster spawn points on the game's maps"
  COMMENT_RU "Точки появления монстров на картах игры"
  KEYWORDS "game,map,spawn,monsters" KEYWORDS_RU "игра,карта,спавн,монстры"
  MENU_OPTION --choose-folder)
install_program(stat_calculator rpg-stat-calculator
  NAME "Statistics Calculator" NAME_RU "Калькулятор характеристик"
  COMMENT "See how strength, agility, intellect and level turn into combat statistics"
  COMMENT_RU "Как сила, ловкость, интеллект и уровень дают боевые характеристики"
  KEYWORDS "game,statistics,calculator" KEYWORDS_RU "игра,характеристики,калькулятор")
