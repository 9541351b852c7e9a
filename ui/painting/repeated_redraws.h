#pragma once
// What lets a canvas skip a redraw that repeats the one before.
//
// A redraw is what a canvas paints from one return to the event loop to
// the next (the map views redraw on a timer). When a redraw makes the
// same operations as the previous one, in the same order, on a picture
// that nothing else has touched since, it puts on the picture exactly the
// pixels already there (see canvas_operation.h), so it need not paint, nor
// be shown, at all. Its operations are therefore held back while they
// repeat the previous redraw's. If the redraw then goes another way (a
// cell changed, a circle in a new colour) or ends early, what was held
// back is painted after all, but only where the rest of the previous
// redraw had painted over it; elsewhere the picture already holds it.

#include "canvas_operation.h"

#include <QRect>

#include <cstddef>
#include <functional>
#include <vector>

namespace ui {

class RepeatedRedraws {
public:
    // Paints an operation on the picture, within a rectangle of it.
    using Painting = std::function<void(const CanvasOperation&, const QRect& within)>;

    explicit RepeatedRedraws(Painting painting) : painting_(std::move(painting)) {}

    // Takes the next operation of the redraw in progress (starting one if
    // none is): true when it is held back, false when the caller is to
    // paint it now.
    bool hold_back(const CanvasOperation& operation);
    // Paints what is held back, where needed, so that the picture is what
    // the operations so far make it: before anything else reads or writes
    // it. The rest of the redraw is then painted as it comes.
    void settle();
    // The picture was changed other than through these operations: the
    // next redraw is painted in full.
    void forget();
    // Control is back in the event loop: the redraw in progress is over.
    void end_redraw();

    bool in_redraw() const noexcept { return in_redraw_; }

private:
    void paint_held_back();

    // The most operations of one redraw that are kept: beyond them the
    // redraw cannot be repeated.
    static constexpr std::size_t kMostKept = 1 << 14;

    Painting painting_;
    // While holding back: the previous redraw, whose first held_
    // operations are those of the redraw in progress so far. Once the
    // redraw in progress has gone its own way: its operations.
    std::vector<CanvasOperation> operations_;
    // Whether operations_ holds the whole previous redraw.
    bool previous_kept_ = false;
    std::size_t held_ = 0;
    bool holding_ = true;
    // Whether operations_ still holds every operation of the redraw in
    // progress since the picture was last changed elsewhere.
    bool keeping_ = true;
    bool in_redraw_ = false;
};

}  // namespace ui
