// Windows-1251 both ways. Checked: any bytes decode and encode back to
// themselves (through UTF-16 and through UTF-8); the input read as UTF-16
// either encodes to bytes that decode back to it or names a character it
// holds; the input read as UTF-8 never gives more bytes than it has.
#include "fuzz_support.h"
#include "runtime/code_page.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::as_text(data, size);
    fuzz::check(runtime::encode_ansi(runtime::decode_ansi(bytes)) == std::string(bytes),
                "bytes do not come back from UTF-16");
    fuzz::check(runtime::utf8_to_ansi(runtime::ansi_to_utf8(bytes)) == bytes, "bytes do not come back from UTF-8");

    std::u16string text(size / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    char32_t unmappable = 0;
    if (const auto encoded = runtime::encode_ansi(text, &unmappable)) {
        fuzz::check(runtime::decode_ansi(*encoded) == text, "encoded text does not decode back");
    } else if (unmappable <= 0xFFFF) {
        fuzz::check(std::find(text.begin(), text.end(), static_cast<char16_t>(unmappable)) != text.end(),
                    "the unmappable character is not in the text");
    }
    fuzz::check(runtime::utf8_to_ansi(bytes).size() <= size, "UTF-8 gives more bytes than it had");
    return 0;
}
