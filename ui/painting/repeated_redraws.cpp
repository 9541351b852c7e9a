#include "repeated_redraws.h"

namespace ui {

bool RepeatedRedraws::hold_back(const CanvasOperation& operation) {
    in_redraw_ = true;
    if (holding_) {
        if (previous_kept_ && held_ < operations_.size() && operation == operations_[held_]) {
            ++held_;
            return true;
        }
        paint_held_back();
    }
    if (keeping_ && operations_.size() >= kMostKept) {
        keeping_ = false;
        operations_.clear();
    }
    if (keeping_) operations_.push_back(operation);
    return false;
}

namespace {

// The squares of 16 x 16 pixels that a set of rectangles touches.
class Tiles {
public:
    explicit Tiles(const QRect& bounds)
        : bounds_(bounds), columns_(column(bounds.right()) + 1), rows_(row(bounds.bottom()) + 1),
          touched_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {}

    void touch(const QRect& rectangle) {
        const QRect part = rectangle & bounds_;
        if (part.isEmpty()) return;
        for (int r = row(part.top()); r <= row(part.bottom()); ++r)
            for (int c = column(part.left()); c <= column(part.right()); ++c) touched_[index(r, c)] = true;
    }

    // Runs work on the parts of the rectangle that lie in touched squares,
    // one part for each run of them along a row of squares.
    template <class Work>
    void for_each_touched_part(const QRect& rectangle, Work work) const {
        const QRect part = rectangle & bounds_;
        if (part.isEmpty()) return;
        const int last = column(part.right());
        for (int r = row(part.top()); r <= row(part.bottom()); ++r) {
            for (int c = column(part.left()); c <= last; ++c) {
                if (!touched_[index(r, c)]) continue;
                const int first = c;
                while (c < last && touched_[index(r, c + 1)]) ++c;
                const QRect run(QPoint(bounds_.left() + first * kSide, bounds_.top() + r * kSide),
                                QPoint(bounds_.left() + (c + 1) * kSide - 1, bounds_.top() + (r + 1) * kSide - 1));
                work(part & run);
            }
        }
    }

private:
    static constexpr int kSide = 16;
    int column(int x) const { return (x - bounds_.left()) / kSide; }
    int row(int y) const { return (y - bounds_.top()) / kSide; }
    std::size_t index(int r, int c) const {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(c);
    }

    QRect bounds_;
    int columns_, rows_;
    std::vector<bool> touched_;
};

}  // namespace

// The held-back operations are the previous redraw's first ones, and the
// picture is what the whole previous redraw made it. Where none of the
// previous redraw's later operations painted, it already shows what the
// held-back ones paint. Painting them again, in order, over any part of
// the picture gives each pixel there the value of the last of them that
// paints it, or leaves it as it is: so they are painted again over the
// squares that the later operations touched.
void RepeatedRedraws::paint_held_back() {
    holding_ = false;
    if (held_ == 0) {
        operations_.clear();
        return;
    }
    QRect painted_over;
    for (std::size_t i = held_; i < operations_.size(); ++i) painted_over |= operations_[i].area();
    if (!painted_over.isEmpty()) {
        Tiles tiles(painted_over);
        for (std::size_t i = held_; i < operations_.size(); ++i) tiles.touch(operations_[i].area());
        for (std::size_t i = 0; i < held_; ++i) {
            const CanvasOperation& operation = operations_[i];
            tiles.for_each_touched_part(operation.area(), [&](const QRect& part) { painting_(operation, part); });
        }
    }
    operations_.resize(held_);
}

void RepeatedRedraws::settle() {
    if (in_redraw_ && holding_) paint_held_back();
}

// The picture is no longer what the operations kept made it; what comes
// after the change is again painted on top of it.
void RepeatedRedraws::forget() {
    settle();
    previous_kept_ = false;
    operations_.clear();
}

void RepeatedRedraws::end_redraw() {
    if (!in_redraw_) return;
    const bool repeated = holding_ && held_ == operations_.size();
    // Nothing to paint when the whole previous redraw was repeated.
    if (holding_ && !repeated) paint_held_back();
    previous_kept_ = keeping_;
    if (!keeping_) operations_.clear();
    held_ = 0;
    holding_ = true;
    keeping_ = true;
    in_redraw_ = false;
}

}  // namespace ui
