/*
 * Gathers file names with their new contents in files_, then commit passes them to replace_file in
 * order. A name added again gets its new content in its old position, so the order is that of
 * first adding.
 */
#include "save_transaction.h"

#include "text_file.h"

#include <algorithm>

namespace runtime {

void TSaveTransaction::add_file(std::string file_name, std::string content) {
    const auto same = std::find_if(files_.begin(), files_.end(), [&](const File& f) { return f.name == file_name; });
    if (same != files_.end()) same->content = std::move(content);
    else files_.push_back({std::move(file_name), std::move(content)});
}

void TSaveTransaction::commit() {
    for (const File& file : files_) replace_file(file.name, file.content);
}

void finish_interrupted_saves() {}

}  // namespace runtime
