/*
 * Builds a menu of switches for the debug service and what hangs below it. The constructor reads
 * the present state through `gnv_app` to pick each caption, and a chosen entry sets the opposite
 * and then calls `switched`. As the SQL spy belongs to the debug service, the helpers start the
 * owner before they reach for what it owns.
 */
#include "dravo/frame/m_debugpopup.h"

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "runtime/ui/popup.h"

namespace {

// Each service starts those that it needs.
n_cst_debug& started_debug() {
  gnv_app->of_setdebug(true);
  return *gnv_app->inv_debug;
}

n_cst_sqlspy& started_sqlspy() {
  started_debug().of_setsqlspy(true);
  return *gnv_app->inv_debug->inv_sqlspy;
}

}  // namespace

m_debugpopup::m_debugpopup(QWidget* parent, std::function<void()> switched)
    : QMenu("option", parent), switched_(std::move(switched)) {
  const n_cst_debug* debug = gnv_app->inv_debug.get();
  // Either service may be absent, and a null pointer then counts as off below.
  const n_cst_sqlspy* spy = debug ? debug->inv_sqlspy.get() : nullptr;
  add_switch("Start Debug Service", "Stop Debug Service", debug, [](bool on) { gnv_app->of_setdebug(on); });
  addSeparator();
  add_switch("Start SQLSpy Service", "Stop SQLSpy Service", spy,
             [](bool on) { started_debug().of_setsqlspy(on); });
  add_switch("Start DW Property Service", "Stop DW Properties Service", debug && debug->of_isdwproperty(),
             [](bool on) { started_debug().of_setdwproperty(on); });
  addSeparator();
  add_switch("Open DebugLog Window", "Close DebugLog Window", debug && debug->of_islogopen(),
             [](bool on) { started_debug().of_openlog(on); });
  add_switch("Open SQLSpy Window", "Close SQLSpy Window", spy && spy->of_isopen(),
             [](bool on) { started_sqlspy().of_opensqlspy(on); });
}

void m_debugpopup::add_switch(const char* start, const char* stop, bool on, void (*set)(bool)) {
  // `on` is the state at construction, so a menu serves for one choice and has to be made anew for
  // the next. `set` is a plain function pointer: its lambdas capture nothing and go through
  // `gnv_app`.
  ui::add_command(*this, on ? stop : start, parentWidget(), [on, set, switched = switched_] {
    set(!on);
    switched();
  });
}
