#pragma once
// A timer whose ticks enter through the guard.

#include <QTimer>

#include <functional>

namespace ui {

class TTimer {
public:
    TTimer(QObject* parent, int interval_ms, bool enabled = true);

    int interval() const { return timer_->interval(); }
    bool enabled() const { return timer_->isActive(); }
    void set_enabled(bool on);
    QTimer* timer() const noexcept { return timer_; }

    std::function<void()> OnTimer;

private:
    QObject connections_;  // ends the tick's connection with this timer
    QTimer* timer_;
};

}  // namespace ui
