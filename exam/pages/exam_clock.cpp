/*
 * Drives the clock shown beside an attempt, counting seconds up for type "T" and down otherwise. A
 * one-second timer calls ue_timer, which moves il_countdown and redraws the face. Starting and
 * stopping go through of_run, while of_load sets the count, so either can change without the
 * other.
 */
#include "exam/pages/exam_clock.h"

#include <algorithm>

namespace exam_engine {

QString clock_face(int seconds) {
  // A countdown keeps falling below zero while the timer runs, and this holds the face at zero.
  // For 3725 seconds the result is " 01:02:05".
  const int shown = std::max(seconds, 0);
  return QString::asprintf(" %02d:%02d:%02d", shown / 3600, shown / 60 % 60, shown % 60);
}

exam_clock::exam_clock(QAbstractButton& button, QLabel& face) : button_(button), face_(face) {
  itmg_timer.of_setsingle(true);
  itmg_timer.inv_single->of_register(this, "ue_timer", 1.0);
  of_stop();
}

void exam_clock::of_reset() {
  of_stop();
  of_load(std::nullopt);
}

void exam_clock::of_apply(const exam_options& options) {
  is_timer_type = options.is_timer_type;
  button_.setVisible(options.ib_timer);
  face_.setVisible(options.ib_timer);
  if (options.ib_timer && is_timer_type == "C") {
    of_load(options.il_countdown_start);
  } else if (holds_countdown_) {
    of_load(std::nullopt);
  }
}

void exam_clock::of_change_type(const QString& timer_type, int countdown_start) {
  is_timer_type = timer_type;
  of_reset();
  if (timer_type != "T") of_load(countdown_start);
}

void exam_clock::ue_timer() {
  il_countdown += is_timer_type == "T" ? 1 : -1;
  of_set_timer_display();
}

void exam_clock::of_run(bool running) {
  itmg_timer.inv_single->of_setdisabled(!running);
  button_.setText(running ? "Stop Timer:" : "Start Timer:");
}

// Without a start time, the count goes to zero.
void exam_clock::of_load(std::optional<int> countdown_start) {
  holds_countdown_ = countdown_start.has_value();
  il_countdown = countdown_start.value_or(0);
  of_set_timer_display();
}

}  // namespace exam_engine
