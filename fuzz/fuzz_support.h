#pragma once
// What every fuzz target shares: a scratch working folder made once per
// process (on tmpfs when there is one) and emptied before each input, the
// input split into the files a reader takes, and the check that turns a
// broken invariant into a report.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Makes the scratch folder on first use and makes it the working folder;
// then removes everything in it. Call at the start of every input.
void enter_empty_scratch_folder();

void write_file(const std::string& name, std::string_view bytes);
std::string read_file(const std::string& name);

// The input as text.
std::string_view as_text(const std::uint8_t* data, std::size_t size);

// An input that stands for several files holds them one after the other,
// each but the last followed by kFileSeparator; the seeds are made so.
// At most `parts` files: the last keeps any further separators, and an
// input with fewer separators stands for fewer files (the rest are absent).
inline constexpr std::string_view kFileSeparator = "\n--next file--\n";
std::vector<std::string_view> split_files(std::string_view input, std::size_t parts);

// Writes the files under their names, as many as the input holds.
void write_files(std::string_view input, const std::vector<std::string>& names);

// An invariant of the code under test: when it does not hold, prints what
// and aborts, which libFuzzer reports with the input.
void check(bool holds, std::string_view what);

// The integers the input begins with, little-endian, as many as there are
// whole groups of four bytes, at most `count`; zero for the rest.
std::vector<std::int32_t> leading_integers(std::span<const std::uint8_t> input, std::size_t count);

}  // namespace fuzz
