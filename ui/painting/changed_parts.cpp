#include "changed_parts.h"

#include <cstdint>

namespace ui {

namespace {

std::int64_t area(const QRect& r) { return std::int64_t{r.width()} * r.height(); }

}  // namespace

// A part joins a rectangle that it touches or overlaps when the rectangle
// around both holds no more pixels than the two hold apart, as neighbouring
// cells of one row do.
void ChangedParts::add(const QRect& part) {
    if (part.isEmpty()) return;
    for (QRect& known : parts_) {
        const QRect both = known | part;
        if (area(both) <= area(known) + area(part)) {
            known = both;
            return;
        }
    }
    if (parts_.size() < kMostParts) {
        parts_.push_back(part);
        return;
    }
    QRect all = part;
    for (const QRect& known : parts_) all |= known;
    parts_.assign(1, all);
}

QRegion ChangedParts::region() const {
    QRegion region;
    for (const QRect& part : parts_) region += part;
    return region;
}

}  // namespace ui
