/*
 * Holds one message for the whole process, which check_save_allowed throws as ERefused unless it
 * is empty.
 */
#include "save_refusal.h"

#include "runtime/exceptions.h"

namespace runtime {

namespace {

std::string& refusal() {
    static std::string message;
    return message;
}

}  // namespace

void refuse_every_save(std::string message) { refusal() = std::move(message); }

void check_save_allowed() {
    if (!refusal().empty()) throw ERefused(refusal());
}

}  // namespace runtime
