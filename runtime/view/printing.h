#pragma once

#include <QPageLayout>

#include "runtime/data/datastore.h"

namespace dw {

// Where the program prints, and on what. It lasts until the program ends.
struct page_setup {
  QString printer;  // empty for a PDF file
  QPageSize::PageSizeId size = QPageSize::A4;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;

  QPageLayout layout() const { return {QPageSize(size), orientation, {}}; }
  QSizeF paper() const { return layout().fullRect().size(); }  // in points
};

// It starts with the system's default printer, if there is one.
page_setup& current_page_setup();
QStringList installed_printers();

enum class print_dialog { skip, show };

// Prints as the page set-up says. In place of a printer that is not set or has gone, it asks for a PDF
// file. Gives `no_action` when the user cancels. Reporting a `failure` is left to the caller.
int print(const datastore& data, const QString& title, print_dialog dialog);

}  // namespace dw
