#include "font_configuration.h"

#include <dlfcn.h>

namespace ui {

// Only a library that the program has loaded already (Qt's font database
// uses it) is asked: the first call of its initialisation reads the
// configuration and keeps it for every later one, Qt's included.
FontConfigurationAhead::FontConfigurationAhead() {
    void* library = ::dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return;
    using Initialise = int (*)();
    const auto initialise = reinterpret_cast<Initialise>(::dlsym(library, "FcInit"));
    if (!initialise) {
        ::dlclose(library);
        return;
    }
    reading_ = std::thread([library, initialise] {
        initialise();
        ::dlclose(library);
    });
}

void FontConfigurationAhead::wait() {
    if (reading_.joinable()) reading_.join();
}

}  // namespace ui
