// A name list file of 100 names. Checked: the names read write a file that
// reads back into the same names, and writing those again gives the same
// bytes.
#include "fuzz_support.h"
#include "runtime/exceptions.h"
#include "table_files/table_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int kNames = 100;
    fuzz::enter_empty_scratch_folder();
    fuzz::write_file("names.prf", fuzz::as_text(data, size));
    table_files::TNameList first(kNames);
    table_files::read_names("names.prf", first, kNames);
    const std::string written = table_files::names_file_text(first, kNames);
    fuzz::write_file("written.prf", written);
    table_files::TNameList second(kNames);
    table_files::read_names("written.prf", second, kNames);
    for (int i = 1; i <= kNames; ++i)
        fuzz::check(first.name(i) == second.name(i), "a name reads back otherwise from its written form");
    fuzz::check(table_files::names_file_text(second, kNames) == written, "a written name file is no fixed point");
    return 0;
}
