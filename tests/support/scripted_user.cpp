#include "tests/support/scripted_user.h"

#include <QApplication>

#include "tests/support/printers.h"

namespace {

template <class T>
T take_first(std::deque<T>& queue) {
  T first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace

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
  for (const auto& [part, answer] : expected_messages_)
    ADD_FAILURE() << "No message came with: " << part.toStdString();
  EXPECT_TRUE(files_.empty() && dialogs_.empty()) << "An expected dialog did not open";
}

void scripted_user::expect_message(const QString& part, int answer) {
  expected_messages_.emplace_back(part, answer);
}

void scripted_user::expect_file_dialog(std::optional<QString> path) { files_.push_back(std::move(path)); }

int scripted_user::answer(const ui::message& shown) {
  messages.push_back(shown);
  if (!expected_messages_.empty() && shown.text.contains(expected_messages_.front().first)) {
    return take_first(expected_messages_).second;
  }
  ADD_FAILURE() << "Unexpected message: " << shown.title.toStdString() << ": " << shown.text.toStdString();
  return shown.buttons == box_buttons::ok ? reply::ok : reply::no;
}

void scripted_user::work_dialog(ui::window& opened) {
  settle();
  if (dialogs_.empty()) {
    ADD_FAILURE() << "Unexpected dialog: " << opened.windowTitle().toStdString();
  } else {
    take_first(dialogs_)(opened);
    EXPECT_FALSE(opened.is_open()) << "The dialog stayed open: " << opened.windowTitle().toStdString();
  }
  opened.hide();
}

void settle() {
  constexpr int rounds = 4;
  for (int round = 0; round < rounds; ++round) QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
