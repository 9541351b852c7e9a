/*
 * Sorts the command line into Qt's options and the program's own by comparing the arguments with
 * three fixed tables, one for each way an option carries its value. argv itself stays unchanged,
 * so QApplication can still read its options from it.
 */
#include "qt_options.h"

#include <array>
#include <string_view>

namespace ui {

namespace {

using namespace std::string_view_literals;

// Options that take the next argument as their value.
constexpr std::array kWithValue{
    "-platform"sv, "-platformpluginpath"sv, "-platformtheme"sv, "-plugin"sv, "-qwindowgeometry"sv,
    "-qwindowtitle"sv, "-qwindowicon"sv, "-geometry"sv, "-title"sv, "-icon"sv, "-style"sv, "-stylesheet"sv,
    "-session"sv, "-display"sv, "-name"sv, "-visual"sv,
};
// Options that stand alone.
constexpr std::array kAlone{
    "-reverse"sv, "-testability"sv, "-widgetcount"sv, "-sync"sv, "-nograb"sv, "-dograb"sv,
};
// Options whose value follows "=" in the same argument.
constexpr std::array kWithValueAttached{"-style="sv, "-stylesheet="sv, "-qmljsdebugger="sv};

template <std::size_t N>
bool is_one_of(std::string_view option, const std::array<std::string_view, N>& options) {
    for (std::string_view known : options)
        if (option == known) return true;
    return false;
}

template <std::size_t N>
bool begins_with_one_of(std::string_view option, const std::array<std::string_view, N>& prefixes) {
    for (std::string_view prefix : prefixes)
        if (option.starts_with(prefix)) return true;
    return false;
}

}  // namespace

SplitCommandLine split_qt_options(int argc, const char* const* argv) {
    SplitCommandLine split;
    for (int i = 1; i < argc; ++i) {
        std::string_view option = argv[i];
        if (option.starts_with("--")) option.remove_prefix(1);  // Qt reads "--reverse" as "-reverse"
        // With "-platform xcb maps" the value "xcb" is skipped and own gets "maps". An option of
        // this table that ends the line has no value to skip, so it falls through to own.
        if (is_one_of(option, kWithValue) && i + 1 < argc) {
            split.platform_chosen = split.platform_chosen || option == "-platform";
            ++i;
            continue;
        }
        if (is_one_of(option, kAlone) || begins_with_one_of(option, kWithValueAttached)) continue;
        // Stores the argument as typed, not the shortened option, so "--help" keeps both dashes. A
        // bare "--" lands here too and does not stop the scan.
        split.own.emplace_back(argv[i]);
    }
    return split;
}

}  // namespace ui
