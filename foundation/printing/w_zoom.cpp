/*
 * Keeps a spin box and a slider on the same percentage by passing the changes of each to the
 * other; pfc_default hands out the spin box's value.
 */
#include "foundation/printing/w_zoom.h"

#include "runtime/ui/units.h"

namespace {

constexpr int smallest = 25;
constexpr int largest = 300;
constexpr int step = 25;

}  // namespace

w_zoom::w_zoom(int current) : w_ok_cancel("Zoom", 1400, 220), percent(current) {
  ui::place(&em_percent, {260, 56, 300, 92});
  em_percent.setRange(smallest, largest);
  em_percent.setSingleStep(step);
  em_percent.setSuffix("%");
  // A typed number below the range goes to the limit when editing ends: 10 becomes 25.
  em_percent.setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  ui::place(&slider_, {608, 56, 744, 92});
  slider_.setRange(smallest, largest);
  slider_.setPageStep(step);
  slider_.setTickPosition(QSlider::TicksBelow);
  connect(&em_percent, &QSpinBox::valueChanged, &slider_, &QSlider::setValue);
  connect(&slider_, &QSlider::valueChanged, this, [this](int value) {
    if (value != em_percent.value()) em_percent.setValue(value);  // or it would rewrite what is being typed
  });
  // Set after the connections are made, so that the slider follows.
  em_percent.setValue(current);
}
