#pragma once
// The parts of a picture that a redraw changed, to be shown again: a few
// rectangles, each around changes that lie together, so that a redraw that
// changed two small places far apart shows those two places, not all that
// lies between them.

#include <QRect>
#include <QRegion>

#include <cstddef>
#include <vector>

namespace ui {

class ChangedParts {
public:
    void add(const QRect& part);
    bool empty() const noexcept { return parts_.empty(); }
    QRegion region() const;
    void clear() noexcept { parts_.clear(); }

private:
    // Beyond this many places, one rectangle around them all.
    static constexpr std::size_t kMostParts = 16;

    std::vector<QRect> parts_;
};

}  // namespace ui
