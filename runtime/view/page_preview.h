#pragma once

#include <QAbstractScrollArea>

#include <optional>

#include "runtime/view/paged_report.h"

namespace dw {

// Shows a datastore as it will print, the pages one below the other. Only those in view are painted.
// It lies over the whole of its parent, usually the control of those rows, and starts hidden.
class page_preview : public QAbstractScrollArea {
 public:
  page_preview(QWidget* parent, const datastore& data);

  // While shown, it takes the focus that is given to its parent.
  void show_over_parent(bool on);

  // For when the rows or the definition have changed.
  void refresh();

  int zoom() const { return zoom_; }  // in per cent
  void set_zoom(int percent);

  // Scrolls to the top of the page so many further on or back, as far as there are pages.
  void turn_pages(int count);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  const paged_report& pages();
  void set_ranges();
  double pixels_per_point() const;
  QSize sheet_size();
  int pitch();

  const datastore& data_;
  std::optional<paged_report> pages_;
  int zoom_ = 100;
};

}  // namespace dw
