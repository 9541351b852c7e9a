// The integer read form. Checked: str_to_int fails (EConvertError) exactly
// where try_str_to_int gives nothing and agrees with it elsewhere; a value
// read reads back from its written form; the message of a refused text can
// be made.
#include "fuzz_support.h"
#include "runtime/code_page.h"
#include "runtime/exceptions.h"
#include "runtime/int_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::as_text(data, size);
    const auto value = runtime::try_str_to_int(text);
    try {
        const std::int32_t read = runtime::str_to_int(text);
        fuzz::check(value && read == *value, "str_to_int reads a text try_str_to_int refuses, or otherwise");
    } catch (const runtime::EConvertError&) {
        fuzz::check(!value, "str_to_int refuses a text try_str_to_int reads");
        static_cast<void>(runtime::not_an_integer_message(runtime::ansi_to_utf8(text)));
    }
    if (value) fuzz::check(runtime::try_str_to_int(runtime::int_to_str(*value)) == value, "a written value reads back otherwise");
    return 0;
}
