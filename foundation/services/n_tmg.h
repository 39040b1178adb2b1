#pragma once

#include <QPointer>
#include <QTimer>

// Triggers one event of one object, by name, at a fixed interval.
class single_timer : public QObject {
  Q_OBJECT

 public:
  explicit single_timer(QObject* parent);

  // Replaces an earlier registration. The ticks start at once unless the timer is disabled.
  void of_register(QObject* target, const char* event, double seconds);
  void of_unregister();

  // The first tick comes a whole interval after the timer is enabled.
  void of_setdisabled(bool disabled);
  bool of_isdisabled() const { return disabled_; }

  // What the end of an interval does: nothing while the timer is disabled or its event is still running.
  void tick();

 private:
  QTimer clock_;
  QPointer<QObject> target_;
  QByteArray event_;
  bool disabled_ = false;
  bool in_event_ = false;
};

// The timing service.
class n_tmg : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Creates or destroys `inv_single`.
  void of_setsingle(bool wanted);

  QPointer<single_timer> inv_single;
};
