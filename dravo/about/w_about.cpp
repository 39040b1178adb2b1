/*
 * Shows the about box and animates it from a single timer, which starts once the row of texts is
 * in place. Each tick moves the texts left towards their limits. OK merely sets `ib_ok_pressed`;
 * from then on the ticks also lower the texts, and the last one to fall closes the window.
 */
#include "dravo/about/w_about.h"

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "runtime/ui/look.h"

namespace {

using namespace dw;

constexpr box form_place{0, 0, 2281, 1084};
constexpr std::chrono::milliseconds tick_interval(30);
constexpr int step = 30;
// Greater than the form's height of 1084, so a text beyond it is out of sight.
constexpr int bottom_limit = 1300;

// In the order in which they drop.
constexpr struct {
  const char* name;
  int left_limit;
} moving_texts[] = {{"copyright", 1050}, {"version", 500}, {"application", 500}};

const definition d_about{
    .columns = {{"application", text(1000)}, {"version", text(1000)}, {"copyright", text(1000)}},
    .style = presentation::form,
    .detail = {.height = form_place.height,
               .objects =
                   {
                       picture("examora.bmp", {82, 56, 1170, 768}),
                       groupbox({}, {55, 36, 2171, 852}),
                       column("application", {2350, 96, 2185, 96}).font({.points = 14, .bold = true}),
                       column("version", {2670, 208, 2185, 76}),
                       column("copyright", {2990, 816, 1170, 224}).wrapped(),
                   }},
};

}  // namespace

w_about::w_about()
    : w_response("About", form_place.width, form_place.height), dw_about(this, form_place, d_about) {
  ui::set_background(this, colors::silver);
  dw_about.setFocusPolicy(Qt::NoFocus);
  cb_ok.setDefault(true);
  connect(&ticks_, &QTimer::timeout, this, &w_about::timer);
}

void w_about::open() {
  w_response::open();
  of_center();
  dw_about.appendrow({"Examora", gnv_app->is_version, gnv_app->is_copyright});
  ticks_.start(tick_interval);
}

void w_about::timer() {
  for (const auto& [name, left_limit] : moving_texts) {
    // A text may stop up to one step past its limit: "application" goes from 2350 to 490 in 62
    // ticks, about two seconds.
    if (dw_about.describe(name).place.x > left_limit) dw_about.modify(name).place.x -= step;
  }
  // OK does not wait for the slide to end; a text can then move left and down in the same tick.
  if (ib_ok_pressed) drop_texts();
}

void w_about::start_closing() {
  ib_ok_pressed = true;
  cb_ok.setEnabled(false);
}

// A text starts in the step in which the one before it passes the limit.
void w_about::drop_texts() {
  for (const auto& each : moving_texts) {
    int& y = dw_about.modify(each.name).place.y;
    if (y <= bottom_limit) y += step;
    if (y <= bottom_limit) return;
  }
  // Has to come before `close`, as `closequery` refuses while the flag is set.
  ib_ok_pressed = false;
  close();
}
