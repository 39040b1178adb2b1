/*
 * Triggers a named event of a registered object whenever a QTimer runs out. n_tmg creates and
 * deletes the timer on request.
 */
#include "foundation/services/n_tmg.h"

#include "runtime/core/events.h"

single_timer::single_timer(QObject* parent) : QObject(parent) {
  clock_.setTimerType(Qt::PreciseTimer);
  connect(&clock_, &QTimer::timeout, this, &single_timer::tick);
}

void single_timer::of_register(QObject* target, const char* event, double seconds) {
  target_ = target;
  event_ = event;
  // Rounded to whole milliseconds: 0.0166 seconds gives 17. A clock that is already running goes
  // on with the new interval.
  clock_.setInterval(std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds)));
  of_setdisabled(disabled_);
}

void single_timer::of_unregister() {
  target_ = nullptr;
  clock_.stop();
}

void single_timer::of_setdisabled(bool disabled) {
  disabled_ = disabled;
  if (disabled_) {
    clock_.stop();
  } else if (target_ && !clock_.isActive()) {
    clock_.start();
  }
}

void single_timer::tick() {
  // An event that runs an event loop of its own, as a modal dialog does, lets the clock tick again
  // before it returns.
  if (disabled_ || in_event_ || !target_) return;
  const QPointer alive(this);  // the event may close the window that owns the timer
  in_event_ = true;
  triggerevent(target_, QByteArray(event_));
  if (alive) in_event_ = false;
}

void n_tmg::of_setsingle(bool wanted) {
  if (!wanted) {
    // The QPointer turns null by itself, so a later call can create a new timer.
    delete inv_single;
  } else if (!inv_single) {
    inv_single = new single_timer(this);
  }
}
