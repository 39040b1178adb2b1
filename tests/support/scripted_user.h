#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "runtime/ui/dialogs.h"
#include "runtime/ui/window.h"

// Answers the program's message boxes and dialogs while it lives. Each must have been expected, in
// order, and each that was expected must come.
class scripted_user {
 public:
  scripted_user();
  ~scripted_user();

  // A box whose text contains `part`.
  void expect_message(const QString& part, int answer = reply::ok);
  // The same, shown as a real modal box with its own event loop, and answered by pressing `key` in it.
  void expect_real_message(const QString& part, Qt::Key key);
  // Nothing stands for Cancel.
  void expect_file_dialog(std::optional<QString> path);

  // `work` drives the open dialog, and must leave it closed.
  template <class Dialog>
  void expect_dialog(std::function<void(Dialog&)> work) {
    dialogs_.push_back([work](ui::window& opened) {
      auto* dialog = dynamic_cast<Dialog*>(&opened);
      ASSERT_TRUE(dialog) << "Another dialog opened: " << opened.windowTitle().toStdString();
      work(*dialog);
    });
  }

  std::vector<ui::message> messages;  // all that were shown

 private:
  int answer(const ui::message& shown);
  void work_dialog(ui::window& opened);

  ui::dialog_seam real_;
  struct expected_message {
    QString part;
    int answer;
    std::optional<Qt::Key> key;  // for a real box
  };

  std::deque<expected_message> expected_messages_;
  std::deque<std::optional<QString>> files_;
  std::deque<std::function<void(ui::window&)>> dialogs_;
};

// Runs what has been posted, and what that posts, deletions included.
void settle();
