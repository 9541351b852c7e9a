#pragma once
// The text form of a file of the suite, for git's diffs (the diff driver's
// textconv) and for reading: UTF-8, one line per record of a table or a
// spawn list ("3 «Меч»: Иконка=1; Тип=«Щит»; ..."), each value as
// label=value in the words of the field catalogue; a map as its 30 rows
// with the cells apart; a names file as "N: name". Whatever a file holds,
// it has a text form: a line the programs read differently shows its
// bytes, and a line whose bytes differ from what the programs write for
// it shows them beside its values, so that two files of different bytes
// never have the same text form but for their line ends, which are told
// too.

#include "names_at_hand.h"

#include "content/fields.h"

#include <string>
#include <string_view>

namespace content_check::git {

std::string text_form(const content::fields::TFileKind& kind, std::string_view bytes, const TNamesAtHand& names,
                      bool english);

}  // namespace content_check::git
