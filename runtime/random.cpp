/*
 * Creates the program's shared generator on the first call; callers get a reference, so each draw
 * moves the seed for the others too.
 */
#include "random.h"

namespace runtime {

TRandomGenerator& program_random() noexcept {
    static TRandomGenerator generator;
    return generator;
}

}  // namespace runtime
