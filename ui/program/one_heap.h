#pragma once
// Every thread of a program takes its memory from the one heap of the main
// thread.
//
// By default each thread that allocates gets a heap of its own, kept when
// the thread ends and handed to the next thread that starts. The thread
// that reads the font configuration ahead (ui/painting/font_configuration.h)
// frees most of what its reading allocated, and the main thread could never
// use that room again: each window held about a quarter of a mebibyte more
// than it needed. The program's other threads (the display's event reader,
// the desktop bus, the painting helpers) allocate little, and seldom.

namespace ui {

// Constructed before the program starts any thread.
class OneHeapForAllThreads {
public:
    OneHeapForAllThreads();
};

}  // namespace ui
