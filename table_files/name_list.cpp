/*
 * Maps names numbered from 1 onto a vector that starts at 0, so name 1 sits at position 0; reads
 * and writes share one range check.
 */
#include "name_list.h"

#include <stdexcept>

namespace table_files {

TNameList::TNameList(int capacity) : names_(static_cast<std::size_t>(capacity)) {}

std::size_t TNameList::index(int i) const {
    if (i < 1 || i > capacity()) throw std::out_of_range("name " + std::to_string(i) + " lies outside the list");
    return static_cast<std::size_t>(i - 1);
}

const std::string& TNameList::name(int i) const { return names_[index(i)]; }

void TNameList::set_name(int i, std::string text) { names_[index(i)] = std::move(text); }

}  // namespace table_files
