#pragma once

#include "foundation/datawindow/u_dw.h"

namespace exam_engine {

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
