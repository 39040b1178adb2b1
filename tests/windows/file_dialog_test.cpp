/*
 * Opens the file chooser on a folder with a single file and checks that the columns from the name
 * to the date are wide enough for their text. The chooser blocks its caller, so a timer started
 * beforehand inspects it from within its event loop and then rejects it. What is still cut off at
 * that point becomes the failure message.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include "runtime/ui/dialogs.h"

namespace {

constexpr int look_interval_ms = 20;
// At one look every 20 ms this allows 150 looks.
constexpr int give_up_ms = 3000;
constexpr int date_column = 3;

// What the columns of the dialog's first file leave out: empty when everything shows in full.
QStringList clipped_columns(QFileDialog& dialog) {
  auto* view = dialog.findChild<QTreeView*>();
  if (!view) return {"no list of files"};
  QStringList clipped;
  // Row 0 stands for the file, as the folder holds no other. The plain width of the text is
  // measured, without any margin of the cell.
  for (int column = 0; column <= date_column; ++column) {
    const QString text = view->model()->index(0, column, view->rootIndex()).data().toString();
    if (view->fontMetrics().horizontalAdvance(text) > view->header()->sectionSize(column)) clipped << text;
  }
  return clipped;
}

}  // namespace

TEST(file_dialog, shows_the_name_and_date_of_a_file_in_full) {
  const QTemporaryDir folder;
  QFile file(folder.filePath("Prüfungsfragen.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const QString was = QDir::currentPath();
  // The current folder belongs to the whole process, so it is put back before the result is
  // checked and before the temporary folder is removed.
  QDir::setCurrent(folder.path());

  QTimer looker;
  int waited = 0;
  // Filled from the start, so that a file that is never listed fails the test and doesn't pass as
  // an empty list.
  QStringList clipped{"the dialog did not show its file"};
  QObject::connect(&looker, &QTimer::timeout, [&] {
    waited += look_interval_ms;
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    auto* view = dialog ? dialog->findChild<QTreeView*>() : nullptr;
    // The file is listed, and its columns are laid out, some time after the dialog shows.
    if (view && view->model()->rowCount(view->rootIndex()) > 0) clipped = clipped_columns(*dialog);
    // Columns that are still too narrow may yet be widened, so it looks again until they fit or
    // the time is up.
    if (!clipped.isEmpty() && waited < give_up_ms) return;
    looker.stop();
    if (dialog) dialog->reject();
  });
  looker.start(look_interval_ms);
  EXPECT_FALSE(getfileopenname("Select Question File", "Text Files (*.txt)"));
  QDir::setCurrent(was);
  EXPECT_EQ(clipped.join(" | ").toStdString(), "");
}
