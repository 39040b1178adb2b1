#pragma once

#include <QString>

#include <functional>
#include <optional>

class QPrinter;

enum class box_icon { information, exclamation, stopsign, question };
enum class box_buttons { ok, ok_cancel, yes_no, yes_no_cancel };

// What `messagebox` returns: the number of the button pressed. Closing the box presses its last button.
namespace reply {
inline constexpr int ok = 1;
inline constexpr int yes = 1;
inline constexpr int no = 2;
inline constexpr int cancel_of_two = 2;
inline constexpr int cancel = 3;
}  // namespace reply

int messagebox(const QString& title, const QString& text, box_icon icon = box_icon::information,
               box_buttons buttons = box_buttons::ok, int default_button = 1);

// `filter` is as in "Text Files (*.txt)". A saved file's name gets `suffix` when it has none.
std::optional<QString> getfileopenname(const QString& title, const QString& filter);
std::optional<QString> getfilesavename(const QString& title, const QString& filter, const QString& suffix);

// Lets the user choose the printer or a PDF file; false when cancelled.
bool choose_printer(QPrinter& printer);

namespace ui {

class window;

struct message {
  QString title;
  QString text;
  box_icon icon;
  box_buttons buttons;
  int default_button;
};

struct file_request {
  QString title;
  QString filter;
  bool saving = false;
  QString suffix;
};

// The one seam through which the program asks the user. Tests put their own answers here.
struct dialog_seam {
  std::function<int(const message&)> show_message;
  std::function<std::optional<QString>(const file_request&)> choose_file;
  std::function<bool(QPrinter&)> choose_printer;
  std::function<void(window&)> await_close;  // of a modal window that is showing
};

dialog_seam& dialogs();

// Shows the busy pointer while it lives, except under a dialog.
class busy_pointer {
 public:
  busy_pointer();
  ~busy_pointer();
  Q_DISABLE_COPY_MOVE(busy_pointer)
};

}  // namespace ui
