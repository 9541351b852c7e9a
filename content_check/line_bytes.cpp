/*
 * Looks through one raw line for bytes that a read drops or that a name should not hold: first
 * byte 26, then a CR inside the line, and in names also control characters and 0x98. A byte 26
 * cuts the line for the checks after it, so bytes that are lost anyway are not reported again.
 * Each check tells its first find alone, so a line gives at most four reports. Positions in the
 * messages count from 1.
 */
#include "line_bytes.h"

namespace content_check {

namespace {

constexpr char kEndOfText = '\x1A';
constexpr char kUnmapped = '\x98';

// A control character in a name, which the windows show as a blank or a
// box: told once a line, at the first. (A CR that does not end the line
// and byte 26 are told on their own.)
void check_control_characters(TReport& report, const std::string& file, int line, std::string_view raw_line) {
    for (std::size_t at = 0; at < raw_line.size(); ++at) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters; the cast keeps them above 0x20.
        const auto byte = static_cast<unsigned char>(raw_line[at]);
        if ((byte >= 0x20 && byte != 0x7F) || byte == '\r') continue;
        report.warning(file, line, 0,
                       {"управляющий символ (байт " + num(byte) + ") в позиции " + num(static_cast<long long>(at) + 1) +
                            ": окна покажут его пустым местом или квадратом",
                        "a control character (byte " + num(byte) + ") at position " +
                            num(static_cast<long long>(at) + 1) + ": the windows show it as a blank or a box"});
        return;
    }
}

}  // namespace

void check_line_bytes(TReport& report, const std::string& file, int line, std::string_view raw_line,
                      TextKind kind) {
    // In a line of five bytes "ab", byte 26, "cd", the find gives index 2: the message says
    // position 3, and 5 - 2 - 1 = 2 bytes lost.
    if (const auto end = raw_line.find(kEndOfText); end != std::string_view::npos) {
        report.error(file, line, 0,
                     {"байт 26 в позиции " + num(static_cast<long long>(end) + 1) +
                          ": программы читают строку только до него, остальные " +
                          num(static_cast<long long>(raw_line.size() - end - 1)) + " байт теряются",
                      "byte 26 at position " + num(static_cast<long long>(end) + 1) +
                          ": the programs read the line only up to it, the other " +
                          num(static_cast<long long>(raw_line.size() - end - 1)) + " bytes are lost"});
        raw_line = raw_line.substr(0, end);
    }
    const std::size_t stray_cr = raw_line.find('\r');
    // The first CR is enough to decide: if it is the last byte, none can follow it. With two CRs
    // at the end the first one is reported, as it is not the last byte.
    if (stray_cr != std::string_view::npos && stray_cr + 1 < raw_line.size())
        report.error(file, line, 0,
                     {"байт CR в позиции " + num(static_cast<long long>(stray_cr) + 1) +
                          " не в конце строки: программы его пропускают",
                      "a CR byte at position " + num(static_cast<long long>(stray_cr) + 1) +
                          " that does not end the line: the programs drop it"});
    if (kind == TextKind::Names) check_control_characters(report, file, line, raw_line);
    // 0x98 lies above 0x20, so the check of control characters lets it pass and it needs a search
    // of its own.
    if (kind == TextKind::Names)
        if (const auto unmapped = raw_line.find(kUnmapped); unmapped != std::string_view::npos)
            report.error(file, line, 0,
                         {"байт 0x98 в позиции " + num(static_cast<long long>(unmapped) + 1) +
                              ": в Windows-1251 нет такого символа, окна покажут вместо него пустое место",
                          "byte 0x98 at position " + num(static_cast<long long>(unmapped) + 1) +
                              ": Windows-1251 has no character for it, the windows show nothing in its place"});
}

}  // namespace content_check
