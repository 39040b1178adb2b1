#pragma once

#include "foundation/datawindow/u_dw.h"

namespace exam_engine {

// A list whose owner reports a failed retrieval, in its own words.
class quiet_list : public u_dw {
 public:
  using u_dw::u_dw;

  void dberror(int, const QString&) override {}
};

// A list in which one column takes the width that the others leave.
class stretching_list : public u_dw {
 public:
  stretching_list(QWidget* parent, const box& place, const dw::definition& layout, const QString& column);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  const dw::definition& designed_;
  const box column_;
  const int designed_width_;
};

}  // namespace exam_engine
