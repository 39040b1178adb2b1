/*
 * Paints the pages of a report in a scroll area, at a zoom. The report is built when pages() is
 * first asked for it, and again after refresh() or a change of paper; building it also sets the
 * scroll ranges. Scrolling, turning and painting share one measure, pitch(), the height of a sheet
 * and the gap after it.
 */
#include "runtime/view/page_preview.h"

#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "runtime/view/printing.h"

namespace dw {
namespace {

constexpr int gap = 16;
constexpr int shadow = 3;
constexpr int scroll_step = 32;

}  // namespace

page_preview::page_preview(QWidget* parent, const datastore& data)
    : QAbstractScrollArea(parent), data_(data) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  verticalScrollBar()->setSingleStep(scroll_step);
  horizontalScrollBar()->setSingleStep(scroll_step);
  // A child hidden explicitly stays hidden when its parent is shown.
  hide();
  auto* cover = new QVBoxLayout(parent);
  cover->setContentsMargins({});
  cover->addWidget(this);
}

void page_preview::show_over_parent(bool on) {
  parentWidget()->setFocusProxy(on ? this : nullptr);
  setVisible(on);
  raise();
}

// Only drops the report; the repaint builds the next one through pages().
void page_preview::refresh() {
  if (!pages_) return;
  pages_.reset();
  viewport()->update();
}

// The same place of the report stays at the top of the view.
void page_preview::set_zoom(int percent) {
  // Measured before the zoom changes. With a pitch of 1000, a value of 2500 is 2.5 pages; if the
  // new pitch is 508, the bar goes to 1270. The ranges are set first, as the bar would cut the
  // value to the old ones.
  const int old_pitch = pitch();
  const double pages_above = static_cast<double>(verticalScrollBar()->value()) / old_pitch;
  zoom_ = percent;
  set_ranges();
  verticalScrollBar()->setValue(qRound(pages_above * pitch()));
  viewport()->update();
}

void page_preview::turn_pages(int count) {
  const int step = pitch();
  QScrollBar* bar = verticalScrollBar();
  // Going back rounds up, so a page partly scrolled past counts as one step. With a pitch of 1000
  // and a value of 2300, one back gives 3 - 1 = 2, the top of page 3; one forward gives 2 + 1 = 3,
  // the top of page 4.
  const int from = (bar->value() + (count < 0 ? step - 1 : 0)) / step;
  const int most = pages().page_count();
  bar->setValue(std::min(from + std::clamp(count, -most, most), most - 1) * step);
}

const paged_report& page_preview::pages() {
  const QSizeF paper = current_page_setup().paper();
  if (!pages_ || pages_->paper() != paper) {
    pages_.emplace(data_, paper);
    // Must follow the building: set_ranges() calls pages() again, which would otherwise never
    // stop.
    set_ranges();
  }
  return *pages_;
}

void page_preview::set_ranges() {
  const QSize view = viewport()->size();
  verticalScrollBar()->setRange(0, std::max(0, pages().page_count() * pitch() + gap - view.height()));
  verticalScrollBar()->setPageStep(view.height());
  horizontalScrollBar()->setRange(0, std::max(0, sheet_size().width() + 2 * gap - view.width()));
  horizontalScrollBar()->setPageStep(view.width());
}

double page_preview::pixels_per_point() const { return zoom_ / 100.0 / natural_points_per_pixel(); }

QSize page_preview::sheet_size() { return (pages().paper() * pixels_per_point()).toSize(); }

int page_preview::pitch() { return sheet_size().height() + gap; }

void page_preview::paintEvent(QPaintEvent*) {
  // Fetched before the scroll bars are read, since building the report can change their values.
  const paged_report& report = pages();
  const QSize size = sheet_size();
  const int top = verticalScrollBar()->value();
  const int left = std::max(gap, (viewport()->width() - size.width()) / 2) - horizontalScrollBar()->value();
  const int last = std::min(report.page_count(), (top + viewport()->height()) / pitch() + 1);

  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), palette().dark());
  painter.setRenderHint(QPainter::Antialiasing);
  for (int page = top / pitch() + 1; page <= last; ++page) {
    const QRect sheet(QPoint(left, gap + (page - 1) * pitch() - top), size);
    painter.fillRect(sheet.translated(shadow, shadow), palette().dark().color().darker(130));
    painter.fillRect(sheet, Qt::white);
    painter.save();
    painter.translate(sheet.topLeft());
    painter.scale(pixels_per_point(), pixels_per_point());
    report.paint(painter, page);
    painter.restore();
  }
}

void page_preview::resizeEvent(QResizeEvent*) {
  // Without a report, set_ranges() would build one just for a resize.
  if (pages_) set_ranges();
}

}  // namespace dw
