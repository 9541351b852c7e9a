/*
 * Limits glibc's malloc to a single arena for the whole process.
 */
#include "one_heap.h"

#include <malloc.h>

namespace ui {

OneHeapForAllThreads::OneHeapForAllThreads() { ::mallopt(M_ARENA_MAX, 1); }

}  // namespace ui
