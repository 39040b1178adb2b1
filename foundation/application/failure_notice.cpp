#include "foundation/application/failure_notice.h"

#include <QCoreApplication>

#include <optional>

#include "foundation/application/n_tr.h"
#include "runtime/core/events.h"
#include "runtime/ui/dialogs.h"

namespace {

struct notice {
  QString title;
  QString text;
  QString reason;
};

std::optional<notice> waiting;

// The database's own words seldom say what the program was doing.
const QString unexplained = "The data could not be read from the database.";

// What fails while the box is up, such as a list read for painting, is covered by it.
void show_waiting() {
  if (!waiting) return;
  const auto [title, text, reason] = *waiting;
  messagebox(text.isEmpty() ? "Database Error" : title,
             ((text.isEmpty() ? unexplained : text) + "\n\n" + reason).trimmed(), box_icon::stopsign);
  waiting.reset();
}

}  // namespace

void post_failure_notice(const QString& title, const QString& text) {
  if (!waiting) {
    waiting.emplace();
    post(QCoreApplication::instance(), show_waiting);
  }
  if (waiting->text.isEmpty()) {
    waiting->title = title;
    waiting->text = text;
  }
  if (waiting->reason.isEmpty()) waiting->reason = SQLCA->sqlerrtext;
}
