/*
 * Stands in for the person at the dialogs by replacing the program's dialog functions with ones
 * that answer from queues. A test queues its answers before the step that brings the dialog up,
 * and each dialog takes the front entry. Dialogs without a matching entry fail the test but still
 * get an answer, so that the program goes on. Entries left over at the end fail it as well.
 */
#include "tests/support/scripted_user.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "tests/support/printers.h"

namespace {

// The queue must not be empty.
template <class T>
T take_first(std::deque<T>& queue) {
  T first = std::move(queue.front());
  queue.pop_front();
  return first;
}

constexpr int look_interval_ms = 10;
constexpr int give_up_ms = 10000;

// Boxes that a test cannot answer are closed, so that it fails instead of waiting in their loops.
void close_boxes() {
  for (QWidget* each : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(each); box && box->isVisible()) box->reject();
  }
}

// Shows the box for real, and presses `key` in it once it is active in its own event loop.
int answer_real_box(const ui::dialog_seam& real, const ui::message& shown, Qt::Key key) {
  QTimer presser;
  presser.setInterval(look_interval_ms);
  int waited = 0;
  bool pressed = false;
  // Showing the box blocks until it is closed, so the key has to come from a timer that fires
  // inside the box's own loop. The captured locals stay alive for as long as that call lasts.
  QObject::connect(&presser, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    waited += look_interval_ms;
    // The key is sent once. Later looks only count time, and a box still open after 10000 ms is
    // reported and closed.
    if (!pressed && box && box->isActiveWindow()) {
      pressed = true;
      QTest::keyClick(box, key);
    } else if (waited > give_up_ms) {
      presser.stop();
      ADD_FAILURE() << (pressed ? "The key did not answer the real box: "
                                : "The real box did not become active: ")
                    << shown.text.toStdString();
      close_boxes();
    }
  });
  presser.start();
  return real.show_message(shown);
}

}  // namespace

// The real functions are copied before they are replaced, both to show a real box on request and
// to put them back at the end.
scripted_user::scripted_user() : real_(ui::dialogs()) {
  ui::dialogs().show_message = [this](const ui::message& shown) { return answer(shown); };
  ui::dialogs().await_close = [this](ui::window& opened) { work_dialog(opened); };
  ui::dialogs().choose_file = [this](const ui::file_request& asked) -> std::optional<QString> {
    if (!files_.empty()) return take_first(files_);
    ADD_FAILURE() << "Unexpected file dialog: " << asked.title.toStdString();
    return std::nullopt;
  };
  ui::dialogs().choose_printer = [](QPrinter&) {
    ADD_FAILURE() << "Unexpected print dialog";
    return false;
  };
}

scripted_user::~scripted_user() {
  ui::dialogs() = real_;
  for (const auto& expected : expected_messages_)
    ADD_FAILURE() << "No message came with: " << expected.part.toStdString();
  EXPECT_TRUE(files_.empty() && dialogs_.empty()) << "An expected dialog did not open";
}

void scripted_user::expect_message(const QString& part, int answer) {
  expected_messages_.push_back({part, answer, std::nullopt});
}

void scripted_user::expect_real_message(const QString& part, Qt::Key key) {
  // The 0 is never used as an answer, because an entry with a key takes its result from the real
  // box.
  expected_messages_.push_back({part, 0, key});
}

void scripted_user::expect_file_dialog(std::optional<QString> path) { files_.push_back(std::move(path)); }

int scripted_user::answer(const ui::message& shown) {
  messages.push_back(shown);
  // Only the front entry is compared, so messages must come in the order expected. One that does
  // not match leaves the queue as it was.
  if (!expected_messages_.empty() && shown.text.contains(expected_messages_.front().part)) {
    const auto expected = take_first(expected_messages_);
    return expected.key ? answer_real_box(real_, shown, *expected.key) : expected.answer;
  }
  ADD_FAILURE() << "Unexpected message: " << shown.title.toStdString() << ": " << shown.text.toStdString();
  // The substitute answer is No wherever the box offers more than OK.
  return shown.buttons == box_buttons::ok ? reply::ok : reply::no;
}

void scripted_user::work_dialog(ui::window& opened) {
  settle();
  if (dialogs_.empty()) {
    ADD_FAILURE() << "Unexpected dialog: " << opened.windowTitle().toStdString();
  } else {
    // The entry leaves the queue before it runs, so a dialog opened from within it takes the next
    // one. It must close the dialog it was given.
    take_first(dialogs_)(opened);
    EXPECT_FALSE(opened.is_open()) << "The dialog stayed open: " << opened.windowTitle().toStdString();
  }
  opened.hide();
}

void settle() {
  constexpr int rounds = 4;
  // Handling one event may post others, so several rounds are run.
  for (int round = 0; round < rounds; ++round) QApplication::processEvents();
  // Processing events does not by itself carry out each `deleteLater`, so those deletions are sent
  // explicitly.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
