/*
 * Runs a drag as a filter on the application's events, from begin_drag until the left button is
 * released. The tracker starts armed, gets under way once the mouse has travelled far enough, and
 * then tells the drop target beneath of moves, of leaving and of the drop. Cancelling keeps the
 * tracker alive to swallow further moves; finishing takes it out of current and deletes it.
 */
#include "runtime/ui/drag.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace ui {
namespace {

// An arrow that carries the icon, so that the spot pointed at stays in sight.
QCursor carrying_pointer(const QIcon& icon) {
  if (icon.isNull()) return Qt::DragMoveCursor;
  QPixmap image(36, 36);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  icon.paint(&painter, QRect(12, 12, 24, 24));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::white);
  painter.setBrush(Qt::black);
  painter.drawPolygon(QPolygonF({{0.5, 0.5}, {0.5, 17.5}, {5.5, 12.5}, {12.5, 12.5}}));
  // The painter must let go of the pixmap before the cursor is made from it.
  painter.end();
  return QCursor(image, 0, 0);
}

drop_target* as_target(QWidget* widget) { return dynamic_cast<drop_target*>(widget); }

// Follows the mouse from one press to its release. Qt's own drags would not do: they need the window
// system's help, and run the drop inside the source's mouse handler.
class drag_tracker : public QObject {
 public:
  static inline QPointer<drag_tracker> current;

  drag_tracker(QWidget* source, QPoint origin, const QIcon& icon)
      : QObject(source),
        source_(source),
        origin_(source->mapToGlobal(origin)),
        carrying_(carrying_pointer(icon)) {
    qApp->installEventFilter(this);
  }
  ~drag_tracker() override { restore_pointer(); }

  bool has_started() const { return phase_ != phase::armed; }

  // Not yet the end: a cancelled drag still counts as started, so moves stay hidden from the
  // widgets until the release.
  void cancel() {
    phase_ = phase::cancelled;
    restore_pointer();
    change_target(nullptr);
  }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    // Qt sends a mouse event to the native window's object first and then to the widget; only the
    // second counts.
    if (!receiver->isWidgetType()) return false;
    switch (event->type()) {
      case QEvent::MouseMove: return moved(*static_cast<QMouseEvent*>(event));
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: return pressed(*static_cast<QMouseEvent*>(event));
      case QEvent::MouseButtonRelease: released(*static_cast<QMouseEvent*>(event)); return false;
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress: return key_pressed(*static_cast<QKeyEvent*>(event));
      default: return false;
    }
  }

 private:
  enum class phase { armed, under_way, cancelled };

  bool moved(const QMouseEvent& event) {
    if (!(event.buttons() & Qt::LeftButton)) {
      abandon();
      return false;
    }
    follow(event.globalPosition().toPoint());
    return has_started();
  }

  bool pressed(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) {
      // The press that began the drag comes by again if the source passes it on to its parent.
      if (has_started() || event.globalPosition().toPoint() != origin_) abandon();
      return false;
    }
    const bool interrupts = has_started();
    cancel();
    return interrupts;
  }

  void released(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return;
    const QPoint global = event.globalPosition().toPoint();
    // Goes first, so that a release passed on to a parent is not handled again.
    qApp->removeEventFilter(this);
    follow(global);
    if (!has_started()) return finish();
    // The drop waits until the source's mouse handler has returned. finish runs before it, so a
    // drop that opens a dialog finds the pointer restored, and a new drag can begin. A cancelled
    // drag has no target, and a target deleted meanwhile reads as null; neither gets a drop.
    QTimer::singleShot(0, this, [this, global] {
      finish();
      if (auto* target = as_target(target_)) target->dragdrop(source_, target_->mapFromGlobal(global));
    });
  }

  // No key may act on the window in the middle of a drag.
  bool key_pressed(QKeyEvent& event) {
    if (phase_ != phase::under_way) return false;
    if (event.type() == QEvent::KeyPress && event.key() == Qt::Key_Escape) cancel();
    event.accept();
    return true;
  }

  void follow(QPoint global) {
    if (phase_ == phase::armed && is_drag_distance(global - origin_)) phase_ = phase::under_way;
    if (phase_ != phase::under_way) return;
    change_target(target_at(global));
    if (auto* target = as_target(target_)) target->dragwithin(source_, target_->mapFromGlobal(global));
    // The target may have called cancel_drag in dragwithin; the pointer must then stay restored.
    if (phase_ == phase::under_way) show_pointer();
  }

  QWidget* target_at(QPoint global) const {
    const QWidget* window = source_->window();
    // Outside the source's window childAt gives null, so nothing there is a target. Inside, the
    // search climbs from the innermost widget to the nearest enabled drop target.
    QWidget* widget = window->childAt(window->mapFromGlobal(global));
    while (widget && !(as_target(widget) && widget->isEnabled())) widget = widget->parentWidget();
    return widget;
  }

  void change_target(QWidget* target) {
    if (target == target_) return;
    // target_ changes before the call, so a cancel from within dragleave does not tell the old
    // target twice.
    if (auto* left = as_target(std::exchange(target_, target))) left->dragleave(source_);
  }

  void show_pointer() {
    QCursor pointer = target_ ? target_->cursor() : QCursor(Qt::ForbiddenCursor);
    if (pointer.shape() == Qt::ArrowCursor) pointer = carrying_;
    if (std::exchange(overrides_pointer_, true)) {
      QApplication::changeOverrideCursor(pointer);
    } else {
      QApplication::setOverrideCursor(pointer);
    }
  }

  void restore_pointer() {
    if (std::exchange(overrides_pointer_, false)) QApplication::restoreOverrideCursor();
  }

  // The release never came here: a message box took it, say.
  void abandon() {
    cancel();
    finish();
  }

  void finish() {
    qApp->removeEventFilter(this);
    restore_pointer();
    current.clear();
    // Deleted later because this can run inside the tracker's own event filter; current is already
    // clear, so a new drag need not wait.
    deleteLater();
  }

  QWidget* source_;
  QPoint origin_;
  QCursor carrying_;
  QPointer<QWidget> target_;
  phase phase_ = phase::armed;
  bool overrides_pointer_ = false;
};

}  // namespace

void begin_drag(QWidget* source, QPoint origin, const QIcon& icon) {
  if (!drag_tracker::current) drag_tracker::current = new drag_tracker(source, origin, icon);
}

void cancel_drag() {
  if (drag_tracker::current) drag_tracker::current->cancel();
}

bool dragging() { return drag_tracker::current && drag_tracker::current->has_started(); }

bool is_drag_distance(QPoint travelled) {
  // With a start distance of 10, 6 across and 4 down are enough: 6 + 4 = 10.
  return travelled.manhattanLength() >= QApplication::startDragDistance();
}

}  // namespace ui
