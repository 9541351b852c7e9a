/*
 * Runs OnTimer through guarded at each timeout of a QTimer.
 */
#include "timer.h"

#include "ui/guard.h"

namespace ui {

TTimer::TTimer(QObject* parent, int interval_ms, bool enabled) : timer_(new QTimer(parent)) {
    timer_->setInterval(interval_ms);
    timer_->setTimerType(Qt::CoarseTimer);
    // OnTimer is tested at each tick, so it may be set later or left empty.
    QObject::connect(timer_, &QTimer::timeout, &connections_, [this] {
        if (OnTimer) guarded(OnTimer);
    });
    if (enabled) timer_->start();
}

// Switching on a running timer restarts its interval.
void TTimer::set_enabled(bool on) {
    if (on) timer_->start();
    else timer_->stop();
}

}  // namespace ui
