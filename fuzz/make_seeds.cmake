# Makes the seed folder of every fuzz target from the sample content:
#   cmake -DSAMPLE=sample -DSEEDS=build-fuzz/fuzz/seeds -P make_seeds.cmake
# A seed standing for several files holds them joined by kFileSeparator of
# fuzz_support.h. Files are joined byte for byte by "cmake -E cat".

file(REMOVE_RECURSE ${SEEDS})
file(MAKE_DIRECTORY ${SEEDS})
file(MAKE_DIRECTORY ${SEEDS}/.parts)
set(separator ${SEEDS}/.parts/separator)
file(WRITE ${separator} "\n--next file--\n")

# seed(TARGET SEED_NAME FILE...): the sample files (or, with a leading
# "text:", the text itself), joined.
function(seed target seed_name)
  set(parts "")
  set(index 0)
  foreach(item ${ARGN})
    if(parts)
      list(APPEND parts ${separator})
    endif()
    if(item MATCHES "^text:(.*)$")
      set(part ${SEEDS}/.parts/${target}.${seed_name}.${index})
      file(WRITE ${part} "${CMAKE_MATCH_1}")
      list(APPEND parts ${part})
      math(EXPR index "${index} + 1")
    else()
      list(APPEND parts ${SAMPLE}/${item})
    endif()
  endforeach()
  file(MAKE_DIRECTORY ${SEEDS}/${target})
  execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${parts}
                  OUTPUT_FILE ${SEEDS}/${target}/${seed_name} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

foreach(text "12" " -7" "+$7FFFFFFF" "0x80000000" "2147483648" "x1F" "")
  string(MAKE_C_IDENTIFIER "i${text}" name)
  seed(int_text ${name} "text:${text}")
endforeach()
foreach(line "1,2,3," "-2147483648,$10,x7,0,!" "5,-2,0,junk" "")
  string(MAKE_C_IDENTIFIER "l${line}" name)
  seed(record_line ${name} "text:${line}")
endforeach()
foreach(name items_file.prf mobs_file.prf loot_file.prf quest_attr.prf mobs_map_file01.prf)
  seed(record_table ${name} ${name})
endforeach()
foreach(name items_name_file.prf mobs_name_file.prf loot_name_file.prf quest_name.prf quest_tip.prf)
  seed(name_file ${name} ${name})
  seed(code_page ${name} ${name})
endforeach()
seed(item_table sample items_file.prf items_name_file.prf)
seed(item_table no_names items_file.prf)
seed(monster_table sample mobs_file.prf mobs_name_file.prf)
seed(loot_table sample loot_file.prf loot_name_file.prf)
seed(loot_name_rows sample loot_name_file.prf loot_name_file.cer)
seed(loot_name_rows no_copy loot_name_file.prf)
seed(quest_table sample quest_attr.prf quest_name.prf quest_tip.prf)
seed(spawn_list sample map01.prf mobs_map_file01.prf)
seed(map_grid sample map01.prf dec_map01.prf)
seed(tile_sheet sample decor_block.bmp)
seed(stat_formulas sample "text:0123456789abcdef")

# Journals as a save writes them, with the contents that wait for them
# (the target binds each to the scratch folder and to the files it lays
# out, and tries the contents' own lengths and checksums too); one of an
# earlier build's form, and one that names a file twice.
set(head "save journal 3\nfolder 1 2 6:/fuzz\nsave 7-00000000000000a1\nbackups folder\n")
seed(save_journal committed_rename
  "text:${head}committed\nrename 1 0 0000000000000000 - 14:items_file.prf\nrename 2 0 0000000000000000 1:2:3:0000000000000004 19:items_name_file.prf\nend\n"
  items_file.prf items_name_file.prf)
seed(save_journal prepared_in_place
  "text:${head}prepared\nin-place 1 0 0000000000000000 1:2:3:0000000000000004 13:quest_tip.prf\nend\n"
  quest_tip.prf)
seed(save_journal committed_with_backup
  "text:${head}committed\nrename 1 0 0000000000000000 - 9:map01.prf\nbackup 1 0 0000000000000000 25:map01.prf.20261225-101500\nend\n"
  map01.prf map01.prf)
seed(save_journal committed_nothing_kept "text:${head}committed\nrename 1 0 0000000000000000 - 9:map01.prf\nend\n")
seed(save_journal earlier_form
  "text:save journal 2\nfolder 1 2\nsave 7-00000000000000a1\ncommitted\nrename 1 0 0000000000000000 9:map01.prf\nend\n"
  map01.prf)
seed(save_journal one_file_twice
  "text:${head}committed\nrename 1 0 0000000000000000 - 14:items_file.prf\nrename 2 0 0000000000000000 - 14:items_file.prf\nend\n"
  items_file.prf items_file.prf)

# The merge driver: the file's name, then the common version, ours and
# theirs; the fuzzer makes the sides differ.
foreach(name items_file.prf items_name_file.prf loot_file.prf loot_name_file.prf mobs_file.prf quest_attr.prf
        quest_tip.prf map01.prf dec_map01.prf mobs_map_file01.prf)
  seed(merge ${name} "text:${name}" ${name} ${name} ${name})
endforeach()
seed(merge added_on_both "text:loot_name_file.prf" "text:" loot_name_file.prf loot_name_file.prf)

# The content checker reads its own packing of files (content_check_fuzz.cpp)
# and starts from nothing.
file(MAKE_DIRECTORY ${SEEDS}/content_check)
# So do the reference commands (references_fuzz.cpp).
file(MAKE_DIRECTORY ${SEEDS}/references)

file(WRITE ${SEEDS}/made "")
