#pragma once
// A refusal of every save of this run, registered at start by a program
// that works in a folder it must never write (the installed sample). Every
// save checks it first, before it touches anything.

#include <string>

namespace runtime {

// From now on every save is refused with MESSAGE (UTF-8, ready to be
// shown); an empty message lets saves go on again.
void refuse_every_save(std::string message);

// Raises ERefused with the registered message, if there is one.
void check_save_allowed();

}  // namespace runtime
