/*
 * Takes a window through its opening and closing events, and moves the keyboard focus among its
 * controls. `open_` links the two halves: it is set before the opening events, so that these may
 * already close the window, and cleared once `closequery` lets a close through.
 */
#include "runtime/ui/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>

#include "runtime/ui/constructed.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/units.h"

namespace ui {
namespace {

bool is_tab_stop_in(const QWidget* control, const QWidget* parent) {
  return parent->isAncestorOf(control) && control->isVisibleTo(parent) && control->isEnabled() &&
         control->focusPolicy() != Qt::NoFocus;
}

}  // namespace

window::window(const QString& title, int width, int height) {
  setWindowTitle(title);
  setAutoFillBackground(true);
  if (width > 0) resize(pixels_x(width), pixels_y(height));
}

void window::run_opening() {
  open_ = true;
  run_constructors(this);
  open();
  opened();
}

void window::open_modal() {
  if (QWidget* owner = QApplication::activeWindow()) setParent(owner, windowFlags());
  setWindowFlags(Qt::Dialog | (windowFlags() & Qt::FramelessWindowHint));
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(size());
  run_opening();
  // An opening event may have closed the window; then there is nothing to show or wait for.
  if (open_) {
    show();
    activateWindow();
    restore_focus(this);
    dialogs().await_close(*this);
  }
  // A parent deletes its children, so the owner is let go once the dialog is done.
  setParent(nullptr, windowFlags());
}

int window::workspacewidth() const { return units_x(width()); }
int window::workspaceheight() const { return units_y(height()); }

void window::closeEvent(QCloseEvent* event) {
  if (!open_) return;
  if (closequery() == refuse) return event->ignore();
  // Cleared first, so that `is_open` is already false in `closed` and for receivers of `finished`.
  open_ = false;
  closed();
  Q_EMIT finished();
}

void window::keyPressEvent(QKeyEvent* event) {
  // Keys without a use here stay ignored and travel on to the parent widget.
  event->ignore();
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return;
  for (QPushButton* button : findChildren<QPushButton*>()) {
    if (!button->isDefault() || !button->isVisible()) continue;
    event->accept();
    return button->click();
  }
}

void restore_focus(QWidget* parent) {
  if (QWidget* last = parent->focusWidget(); last && is_tab_stop_in(last, parent)) return last->setFocus();
  // The focus chain is a ring that leads back to `parent`, which ends the search. Without a tab
  // stop the focus stays where it is.
  for (QWidget* next = parent->nextInFocusChain(); next != parent; next = next->nextInFocusChain()) {
    if (is_tab_stop_in(next, parent) && next->focusPolicy() & Qt::TabFocus)
      return next->setFocus(Qt::TabFocusReason);
  }
}

void set_tab_order(std::initializer_list<QWidget*> controls) {
  QWidget* previous = nullptr;
  for (QWidget* each : controls) {
    if (previous) QWidget::setTabOrder(previous, each);
    previous = each;
  }
}

}  // namespace ui
