#pragma once
// The system's font configuration read ahead, on a thread of its own,
// while Qt starts and connects to the display. Qt reads it when the first
// font is asked for, and reading it (dozens of configuration files) takes
// about a quarter of the time an empty window takes to open.

#include <thread>

namespace ui {

class FontConfigurationAhead {
public:
    // Starts reading, when the font configuration library is in use.
    FontConfigurationAhead();
    ~FontConfigurationAhead() { wait(); }
    FontConfigurationAhead(const FontConfigurationAhead&) = delete;
    FontConfigurationAhead& operator=(const FontConfigurationAhead&) = delete;

    // Until the configuration is read.
    void wait();

private:
    std::thread reading_;
};

}  // namespace ui
