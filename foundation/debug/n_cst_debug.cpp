#include "foundation/debug/n_cst_debug.h"

#include "foundation/application/n_tr.h"
#include "runtime/core/events.h"
#include "runtime/sql/text.h"

namespace {

constexpr size_t values_shown = 40;

log_window* warnings_log = nullptr;
QtMessageHandler previous_handler = nullptr;

// Posted, since a warning can come from inside a paint event or from another thread.
void log_warning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  post(warnings_log, [text] { warnings_log->add(text); });
  if (previous_handler) previous_handler(type, context, text);
}

QString spy_line(const QString& statement, const sql::arguments& values) {
  QStringList literals;
  for (const scalar& value : std::span(values).first(std::min(values.size(), values_shown)))
    literals << sql::literal(value);
  return statement.simplified() + (literals.isEmpty() ? "" : "  [" + literals.join(", ") + "]");
}

}  // namespace

n_cst_sqlspy::n_cst_sqlspy() {
  SQLCA->spy = [this](const QString& statement, const sql::arguments& values) {
    window.add(spy_line(statement, values));
  };
}

n_cst_sqlspy::~n_cst_sqlspy() { SQLCA->spy = nullptr; }

n_cst_debug::n_cst_debug() {
  warnings_log = &log;
  previous_handler = qInstallMessageHandler(log_warning);
  of_message("The debug service has started.");
}

n_cst_debug::~n_cst_debug() { qInstallMessageHandler(previous_handler); }

void n_cst_debug::of_setsqlspy(bool on) {
  if (!on) return inv_sqlspy.reset();
  if (!inv_sqlspy) inv_sqlspy = std::make_unique<n_cst_sqlspy>();
}
