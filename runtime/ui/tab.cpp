/*
 * Runs a tab control in which a QTabBar shows the tabs and the pages are sibling widgets below it.
 * Clicks and keys are caught and turned into calls of selecttab(), which asks, switches, then
 * reports. selected_ holds the truth, counted from 1, and update_bar() copies it to the bar, which
 * counts from 0.
 */
#include "runtime/ui/tab.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTabBar>

#include "runtime/ui/look.h"
#include "runtime/ui/pictures.h"
#include "runtime/ui/units.h"
#include "runtime/ui/window.h"

namespace ui {
namespace {

constexpr int bar_height_units = 100;
constexpr int page_margin = 2;
constexpr int picture_size = 13;

}  // namespace

tab::tab(QWidget* parent, const box& place) : QWidget(parent), bar_(new QTabBar(this)) {
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
  bar_->setUsesScrollButtons(false);
  // The extra pixel lets the bar cover the top line of the frame that paintEvent() draws.
  bar_->setStyleSheet(QString("QTabBar::tab { height: %1px; }").arg(pixels_y(bar_height_units) + 1));
  bar_->installEventFilter(this);
  ui::place(this, place);
}

// Runs from the constructor of tabpage. The first page becomes the selected one without raising
// any event; later pages start hidden.
int tab::add_page(tabpage* page, const QString& text) {
  pages_.emplace_back(page);
  bar_->addTab(literal_caption(text));
  if (selected_ == 0) selected_ = 1;
  page->setGeometry(page_rect());
  page->setVisible(pages_.size() == 1);
  page->installEventFilter(this);
  return bar_->count();
}

int tab::selecttab(int index) {
  if (index < 1 || index > std::ssize(pages_)) return failure;
  if (index == selected_) return success;
  if (selectionchanging(selected_, index) == refuse) return failure;

  // Read only now, since selectionchanging() may itself have selected a page. If that was this
  // very page, it must not be hidden below.
  const int before = std::exchange(selected_, index);
  // Checked before the switch, because hiding a page can move the focus. A bar that has the focus
  // keeps it.
  const bool focus_follows = !bar_->hasFocus();
  pages_[index - 1]->show();
  if (before != index) pages_[before - 1]->hide();
  update_bar();
  if (focus_follows && isVisible()) restore_focus(pages_[index - 1]);
  selectionchanged(before, index);
  return success;
}

void tab::select_neighbour(int step) {
  const int count = bar_->count();
  for (int distance = 1; distance < count; ++distance) {
    // Wraps at both ends: with 4 pages, page 1 and step -1 this is (0 - 1 + 4) % 4 = 3, which is
    // page 4. Adding count keeps the sum from going negative.
    const int index = (selected_ - 1 + step * distance + count) % count;
    if (!bar_->isTabEnabled(index)) continue;
    selecttab(index + 1);
    return;
  }
}

void tab::update_bar() {
  for (int index = 0; index < std::ssize(pages_); ++index) {
    // Asks relative to this control, so disabling the whole control does not mark each tab as
    // disabled. A page that has been deleted counts as disabled.
    bar_->setTabEnabled(index, pages_[index] && pages_[index]->isEnabledTo(this));
  }
  // Comes last, because QTabBar leaves its current tab when that tab is disabled.
  bar_->setCurrentIndex(selected_ - 1);
}

// The bar never changes its own tab: what the user does to it is a request to `selecttab`.
bool tab::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::EnabledChange) update_bar();
  if (watched != bar_ || !isEnabled()) return false;
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const int index = bar_->tabAt(mouse->pos());
    // Beside the tabs the index is -1, which the bar reports as not enabled.
    if (mouse->button() == Qt::LeftButton && bar_->isTabEnabled(index)) selecttab(index + 1);
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
    select_neighbour(key == Qt::Key_Right ? 1 : -1);
    return true;
  }
  // Swallows the wheel, with which the bar would change its tab by itself.
  return event->type() == QEvent::Wheel;
}

void tab::keyPressEvent(QKeyEvent* event) {
  const bool is_tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
  if (!is_tab || !(event->modifiers() & Qt::ControlModifier)) return event->ignore();
  // Shift decides the direction, whether the key arrives as Tab or Backtab.
  select_neighbour(event->modifiers() & Qt::ShiftModifier ? -1 : 1);
}

void tab::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().mid().color());
  painter.drawRect(rect().adjusted(0, pixels_y(bar_height_units), -1, -1));
}

QRect tab::page_rect() const {
  return rect().adjusted(page_margin, pixels_y(bar_height_units) + page_margin, -page_margin, -page_margin);
}

void tab::resizeEvent(QResizeEvent*) {
  bar_->setGeometry(0, 0, width(), pixels_y(bar_height_units) + 1);
  // Hidden pages are resized too, so they fit when they are shown.
  for (const auto& page : pages_) page->setGeometry(page_rect());
}

tabpage::tabpage(tab& owner, const QString& text, bool enabled)
    : QWidget(&owner), owner_(owner), index_(owner.add_page(this, text)) {
  // Comes after add_page() has installed the event filter, through which the bar learns of the
  // change.
  setEnabled(enabled);
}

void tabpage::setpicture(const QString& name) {
  auto* mark = new QLabel;
  mark->setPixmap(picture(name).pixmap(scaled(picture_size)));
  // setTabButton() only hides the label it replaces, so the old one is fetched first and deleted
  // afterwards.
  QWidget* before = owner_.bar().tabButton(index_ - 1, QTabBar::RightSide);
  owner_.bar().setTabButton(index_ - 1, QTabBar::RightSide, mark);
  delete before;
  mark->setObjectName(name);
}

}  // namespace ui
