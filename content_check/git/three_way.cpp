/*
 * Words one outcome of choose() in Russian or English. The two value texts are used for
 * BothChanged alone; the other conflicts are told without them.
 */
#include "three_way.h"

namespace content_check::git {

std::string conflict_words(Choice choice, bool english, const std::string& ours, const std::string& theirs) {
    switch (choice) {
        case Choice::BothChanged:
            return english ? "changed on both sides: ours " + ours + ", theirs " + theirs
                           : "изменено с обеих сторон по-разному: у нас " + ours + ", у них " + theirs;
        case Choice::AddedBoth:
            return english ? "added on both sides at the same number, differently"
                           : "добавлено с обеих сторон под одним номером, по-разному";
        case Choice::ChangedRemoved:
            return english ? "changed on ours, removed on theirs" : "у нас изменено, у них удалено";
        case Choice::RemovedChanged:
            return english ? "removed on ours, changed on theirs" : "у нас удалено, у них изменено";
        case Choice::Ours:
        case Choice::Theirs: break;
    }
    // Ours and Theirs are no conflict, so their words are empty. They are listed without a default
    // label so that a compiler can warn of a Choice added without a case.
    return {};
}

}  // namespace content_check::git
