#include "font_configuration.h"

#include <dlfcn.h>

#include <cstdlib>

namespace ui {

namespace {

// The calls of the font configuration library used here, by name: the
// library is asked only if the program has loaded it already (Qt's font
// database uses it).
struct FontConfigurationLibrary {
    using Config = void;
    using StringList = void;

    void* handle = nullptr;
    int (*init)() = nullptr;
    Config* (*create)() = nullptr;
    int (*parse_and_load)(Config*, const unsigned char* file, int complain) = nullptr;
    StringList* (*cache_dirs)(Config*) = nullptr;
    const unsigned char* (*next)(StringList*) = nullptr;
    void (*done)(StringList*) = nullptr;
    int (*build_fonts)(Config*) = nullptr;
    int (*set_current)(Config*) = nullptr;
    void (*destroy)(Config*) = nullptr;

    bool open() {
        handle = ::dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!handle) return false;
        const bool found = take(init, "FcInit") && take(create, "FcConfigCreate") &&
                           take(parse_and_load, "FcConfigParseAndLoad") &&
                           take(cache_dirs, "FcConfigGetCacheDirs") && take(next, "FcStrListNext") &&
                           take(done, "FcStrListDone") && take(build_fonts, "FcConfigBuildFonts") &&
                           take(set_current, "FcConfigSetCurrent") && take(destroy, "FcConfigDestroy");
        if (!found) close();
        return found;
    }

    void close() {
        ::dlclose(handle);
        handle = nullptr;
    }

    template <typename Function>
    bool take(Function& function, const char* name) {
        function = reinterpret_cast<Function>(::dlsym(handle, name));
        return function != nullptr;
    }

    bool has_cache_dirs(Config* config) const {
        StringList* dirs = cache_dirs(config);
        if (!dirs) return false;
        const bool any = next(dirs) != nullptr;
        done(dirs);
        return any;
    }

    // The system's configuration, the user's included, read as the
    // library's own initialisation reads it, and made the current one, which
    // every later call (Qt's included) finds. The library's initialisation
    // also reads every configuration file that is available but not enabled,
    // only to describe them to configuration tools, which takes a third of
    // its time; matching and rendering never use them. Whatever the library
    // would mend in a configuration (none to be read, no cache folder, the
    // debugging output that FC_DEBUG asks for) is left to its own
    // initialisation.
    void read_configuration() {
        if (std::getenv("FC_DEBUG")) {
            init();
            return;
        }
        Config* config = create();
        if (!config) {
            init();
            return;
        }
        if (parse_and_load(config, nullptr, 1) && has_cache_dirs(config) && build_fonts(config))
            set_current(config);  // takes a reference of its own
        destroy(config);
        init();  // reads nothing when a configuration is current
    }
};

}  // namespace

FontConfigurationAhead::FontConfigurationAhead() {
    FontConfigurationLibrary library;
    if (!library.open()) return;
    reading_ = std::thread([library]() mutable {
        library.read_configuration();
        library.close();
    });
}

void FontConfigurationAhead::wait() {
    if (reading_.joinable()) reading_.join();
}

}  // namespace ui
