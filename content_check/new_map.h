#pragma once
// A new map for the map editors: its ground file, every cell one ground
// code, and its decoration file without decorations.

#include "report.h"
#include "runtime/exceptions.h"

#include <cstdint>
#include <string>
#include <vector>

namespace content_check {

// A new map refused, with its message in both languages.
class ENewMapRefused : public runtime::ERefused {
public:
    explicit ENewMapRefused(TText message) : ERefused(message.ru), message_(std::move(message)) {}
    const TText& message() const noexcept { return message_; }

private:
    TText message_;
};

// Creates "map0" + number + ".prf" and "dec_map0" + number + ".prf" in the
// working folder, both or none, and gives their names. Refuses
// (ENewMapRefused), writing nothing, a number the programs refuse, a code
// that is not in the ground list (0, 1, 2, 9), and a number either of whose
// names something bears already, a symbolic link included, whether it
// leads to a file or nowhere: nothing is written through a link.
std::vector<std::string> new_map(const std::string& map_number, std::int32_t ground_code);

}  // namespace content_check
