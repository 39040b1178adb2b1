/*
 * Sends a report to a printer or into a PDF file. print() sets up a printer from the current page
 * set-up and turns to a file when there is no such printer or the output is PDF. Both ways meet in
 * paint_pages(), which cuts the report for the paper of the device it is given, so a paper picked
 * in the dialog counts.
 */
#include "runtime/view/printing.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include "runtime/ui/dialogs.h"
#include "runtime/view/paged_report.h"

namespace dw {
namespace {

constexpr double points_per_inch = 72;

// The device counts from the corner of the paper. False as well when no page lies in the ranges.
bool paint_pages(const datastore& data, QPagedPaintDevice& device, const QPageRanges& ranges) {
  const ui::busy_pointer busy;
  const paged_report report(data, device.pageLayout().fullRect(QPageLayout::Point).size());
  QPainter painter;
  for (int page = 1; page <= report.page_count(); ++page) {
    if (!ranges.isEmpty() && !ranges.contains(page)) continue;
    // The painter begins at the first page wanted, so skipped pages leave no blank sheets: for
    // pages 3 to 4, page 3 begins and only page 4 calls newPage().
    if (!(painter.isActive() ? device.newPage() : painter.begin(&device))) return false;
    // From points to device units: at 600 dpi, one point is 600 / 72, about 8.3 units.
    painter.setTransform(QTransform::fromScale(device.logicalDpiX() / points_per_inch,
                                               device.logicalDpiY() / points_per_inch));
    report.paint(painter, page);
  }
  return painter.isActive() && painter.end();
}

// A printer that writes to a file does not notice a full disk.
int save_pdf(const datastore& data, const QString& title, const QString& path, const QPageLayout& paper,
             const QPageRanges& ranges = {}) {
  // Writes to a temporary file that replaces the one at `path` only on commit(), so a failure
  // leaves an existing file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failure;
  QPdfWriter writer(&file);
  writer.setTitle(title);
  writer.setPageLayout({paper.pageSize(), paper.orientation(), {}});
  return paint_pages(data, writer, ranges) && file.commit() ? success : failure;
}

int print_to_file(const datastore& data, const QString& title) {
  const auto path = getfilesavename("Print to PDF File", "PDF Files (*.pdf)", "pdf");
  return path ? save_pdf(data, title, *path, current_page_setup().layout()) : no_action;
}

}  // namespace

page_setup& current_page_setup() {
  static page_setup setup{QPrinterInfo::defaultPrinterName()};
  return setup;
}

QStringList installed_printers() { return QPrinterInfo::availablePrinterNames(); }

int print(const datastore& data, const QString& title, print_dialog dialog) {
  const page_setup& setup = current_page_setup();
  // With no printer set, the file dialog comes up whatever `dialog` says.
  if (setup.printer.isEmpty()) return print_to_file(data, title);

  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(setup.printer);
  printer.setDocName(title);
  printer.setPageSize(QPageSize(setup.size));
  printer.setPageOrientation(setup.orientation);
  if (dialog == print_dialog::show && !choose_printer(printer)) return no_action;
  // QPrinter does not take on the name of a printer it cannot find. After the dialog the names may
  // differ because the user picked another.
  if (dialog == print_dialog::skip && printer.printerName() != setup.printer)
    return print_to_file(data, title);
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    return save_pdf(data, title, printer.outputFileName(), printer.pageLayout(), printer.pageRanges());
  }
  // Puts the origin at the corner of the paper, not of the printable area, as paint_pages()
  // expects.
  printer.setFullPage(true);
  const bool painted = paint_pages(data, printer, printer.pageRanges());
  return painted && printer.printerState() != QPrinter::Error ? success : failure;
}

}  // namespace dw
