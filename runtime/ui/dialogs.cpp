/*
 * Asks the user through four replaceable functions. The global functions call whatever dialogs()
 * holds at that moment, by default the Qt dialogs defined here. Each of these blocks in an event
 * loop until the user is done, and meanwhile shows the arrow in place of a busy pointer.
 */
#include "runtime/ui/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeView>

#include "runtime/ui/look.h"
#include "runtime/ui/units.h"
#include "runtime/ui/window.h"

namespace ui {
namespace {

constexpr box file_dialog_place{0, 0, 3400, 1700};
// What a title bar takes besides its title: the window's icon, its buttons and their margins.
constexpr int title_bar_room = 100;

QMessageBox::Icon icon_of(box_icon icon) {
  switch (icon) {
    case box_icon::information: return QMessageBox::Information;
    case box_icon::exclamation: return QMessageBox::Warning;
    case box_icon::stopsign: return QMessageBox::Critical;
    case box_icon::question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// The order matters: a button's index plus one is the reply, and the last button answers Escape.
QList<QMessageBox::StandardButton> buttons_of(box_buttons buttons) {
  switch (buttons) {
    case box_buttons::ok_cancel: return {QMessageBox::Ok, QMessageBox::Cancel};
    case box_buttons::yes_no: return {QMessageBox::Yes, QMessageBox::No};
    case box_buttons::yes_no_cancel: return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case box_buttons::ok: break;
  }
  return {QMessageBox::Ok};
}

// Keep the result in a variable: the pointer goes back when it is destroyed. Qt stacks override
// cursors, so a busy pointer beneath comes back by itself.
[[nodiscard]] auto arrow_pointer() {
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  return qScopeGuard([] { QApplication::restoreOverrideCursor(); });
}

// A box sized to a short text would clip its title. Titles are drawn bold by most window managers.
void make_room_for_title(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont bold = box.font();
  bold.setBold(true);
  const int wanted = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + scaled(title_bar_room);
  // A row of height 0 across every column; its fixed width keeps the grid from being narrower than
  // the title needs.
  grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                grid->columnCount());
}

int show_message(const message& asked) {
  const auto pointer = arrow_pointer();
  // Pairs go first, or each would turn into two line breaks.
  const QString text = QString(asked.text).replace("\r\n", "\n").replace(u'\r', u'\n');
  QMessageBox box(icon_of(asked.icon), asked.title, text, QMessageBox::NoButton,
                  QApplication::activeWindow());
  // Otherwise Qt would guess the format, and a text with tags in it could be shown as rich text.
  box.setTextFormat(Qt::PlainText);
  const auto buttons = buttons_of(asked.buttons);
  for (const auto button : buttons) box.addButton(button);
  // Counted from 1: for yes_no, 2 makes No the default, while 0 or 3 falls back to Yes.
  box.setDefaultButton(buttons.value(asked.default_button - 1, buttons.first()));
  box.setEscapeButton(buttons.last());
  make_room_for_title(box);
  // With yes_no_cancel, Cancel is at index 2 and gives 3. A result not in the list counts as the
  // last button, here also 3.
  const auto pressed = buttons.indexOf(static_cast<QMessageBox::StandardButton>(box.exec()));
  return static_cast<int>(pressed < 0 ? buttons.size() : pressed + 1);
}

std::optional<QString> choose_file(const file_request& asked) {
  const auto pointer = arrow_pointer();
  QFileDialog dialog(QApplication::activeWindow(), asked.title, {}, asked.filter);
  dialog.setAcceptMode(asked.saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(asked.saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(asked.suffix);
  dialog.resize(pixels(file_dialog_place).size());
  // Left to itself, the dialog clips types and dates, and leaves the room beside them empty.
  for (auto* view : dialog.findChildren<QTreeView*>()) {
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Comes second, because the call before it sets every column, the first included.
    view->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedFiles().value(0);
}

bool show_print_dialog(QPrinter& printer) {
  const auto pointer = arrow_pointer();
  return QPrintDialog(&printer, QApplication::activeWindow()).exec() == QDialog::Accepted;
}

void await_close(window& dialog) {
  const auto pointer = arrow_pointer();
  QEventLoop loop;
  // Connected before the loop starts; a dialog that had already finished would leave it waiting.
  QObject::connect(&dialog, &window::finished, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::DialogExec);
}

}  // namespace

dialog_seam& dialogs() {
  static dialog_seam seam{show_message, choose_file, show_print_dialog, await_close};
  return seam;
}

// Each constructor pushes one cursor and each destructor pops one, so these may nest.
busy_pointer::busy_pointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
busy_pointer::~busy_pointer() { QApplication::restoreOverrideCursor(); }

}  // namespace ui

int messagebox(const QString& title, const QString& text, box_icon icon, box_buttons buttons,
               int default_button) {
  return ui::dialogs().show_message({title, text, icon, buttons, default_button});
}

std::optional<QString> getfileopenname(const QString& title, const QString& filter) {
  return ui::dialogs().choose_file({title, filter});
}

std::optional<QString> getfilesavename(const QString& title, const QString& filter, const QString& suffix) {
  // The true asks for saving, which allows a name that does not exist yet.
  return ui::dialogs().choose_file({title, filter, true, suffix});
}

bool choose_printer(QPrinter& printer) { return ui::dialogs().choose_printer(printer); }
