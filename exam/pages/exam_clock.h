#pragma once

#include <QAbstractButton>
#include <QLabel>

#include "exam/engine/exam_options.h"
#include "foundation/services/n_tmg.h"

namespace exam_engine {

// As " hh:mm:ss". An expired countdown stands at zero.
QString clock_face(int seconds);

// The running timer or the countdown of an attempt. It is only a guide: running out ends nothing.
class exam_clock : public QObject {
  Q_OBJECT

 public:
  exam_clock(QAbstractButton& button, QLabel& face);

  void of_toggle() { of_run(itmg_timer.inv_single->of_isdisabled()); }
  void of_stop() { of_run(false); }
  void of_reset();

  // Refills a countdown. It neither starts nor stops the clock.
  void of_apply(const exam_options& options);
  // Stops the clock and starts its count afresh.
  void of_change_type(const QString& timer_type, int countdown_start);

  Q_INVOKABLE void ue_timer();

  n_tmg itmg_timer;

 private:
  void of_run(bool running);
  void of_load(std::optional<int> countdown_start);
  void of_set_timer_display() { face_.setText(clock_face(il_countdown)); }

  QAbstractButton& button_;
  QLabel& face_;
  QString is_timer_type;
  int il_countdown = 1;
  bool holds_countdown_ = false;
};

}  // namespace exam_engine
