/*
 * Shows help pages from the program's built-in resources in a single window. show_help finds or
 * makes that window, moves it to the current owner and opens the page; help_viewer supplies the
 * frame and toolbar, and page_view loads the content, putting in pictures and a notice for pages
 * that are missing. The window title follows the page's own title, the notice's included.
 */
#include "runtime/os/help_viewer.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolBar>

#include "runtime/ui/look.h"
#include "runtime/ui/pictures.h"

namespace os {
namespace {

constexpr char contents_topic[] = "contents.htm";
constexpr QSize viewer_size(640, 580);
constexpr QSize picture_size(40, 40);
constexpr int page_margin = 18;

// The page's folder stands for the help file: for :/help/app/x.htm, a folder :/help/app that
// exists means that only the topic x.htm is missing. The quotation mark opened here is closed by
// the return statement.
QString missing_page_notice(const QFileInfo& page) {
  const QFileInfo help_file(page.path());
  const QString missing =
      help_file.exists() ? "topic \"" + page.fileName() : "file \"" + help_file.fileName();
  return "<title>Not found</title><h2>Not found</h2><p>The help " + missing.toHtmlEscaped() +
         "\" could not be found.</p>";
}

class page_view : public QTextBrowser {
 public:
  explicit page_view(QWidget* parent) : QTextBrowser(parent) {
    setFrameShape(NoFrame);
    setFont(ui::font_of({.points = 9}));
    document()->setDocumentMargin(page_margin * ui::scale());
  }

  // A page shows one of the program's pictures with <img src="picture:NAME">.
  QVariant loadResource(int type, const QUrl& address) override {
    if (address.scheme() == "picture") {
      return ui::picture(address.path()).pixmap(picture_size, devicePixelRatio());
    }
    // Resource URLs and file paths differ: qrc:/help/app/x.htm is :/help/app/x.htm to QFileInfo.
    const QFileInfo page(":" + source().resolved(address).path());
    if (type == QTextDocument::HtmlResource && !page.isFile()) return missing_page_notice(page);
    return QTextBrowser::loadResource(type, address);
  }
};

class help_viewer : public QMainWindow {
 public:
  explicit help_viewer(QWidget* owner) : QMainWindow(owner) {
    setObjectName("help_viewer");
    setAttribute(Qt::WA_DeleteOnClose);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(page_);
    add_toolbar();
    resize((viewer_size * ui::scale()).boundedTo(screen()->availableSize() * 0.9));
    // To one side, so that what a page describes can be tried while it is open.
    const QRect room = screen()->availableGeometry();
    move(room.right() - width(), room.center().y() - height() / 2);
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
    connect(page_, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle("Help - " + page_->documentTitle()); });
  }

  void open(const QString& help_file, const QString& topic) {
    help_file_ = help_file;
    page_->setSource(QUrl("qrc:/help/" + help_file + "/" + (topic.isEmpty() ? contents_topic : topic)));
    page_->setFocus();
  }

 private:
  void add_toolbar() {
    QToolBar* bar = addToolBar("Help");
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* back =
        bar->addAction(ui::picture("VCRPrior!"), "Back", QKeySequence::Back, page_, &QTextBrowser::backward);
    // There is no history yet; backwardAvailable switches the button on later.
    back->setEnabled(false);
    connect(page_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    bar->addAction(ui::picture("Home!"), "Contents", Qt::ALT | Qt::Key_Home, this,
                   [this] { open(help_file_, {}); });
  }

  // Made before the constructor's body runs, which already uses it.
  page_view* page_ = new page_view(this);
  QString help_file_;
};

}  // namespace

void show_help(QWidget* owner, const QString& help_file, const QString& topic) {
  // Turns null by itself when the viewer is deleted, be it after closing or along with its owner.
  static QPointer<help_viewer> viewer;
  // A viewer that was just closed is still there, waiting to be deleted.
  if (!viewer || viewer->isHidden()) viewer = new help_viewer(owner);
  // Without the flags, setParent would turn the window into a child inside the owner. It also
  // hides the viewer, which show() below puts right.
  if (viewer->parentWidget() != owner) viewer->setParent(owner, viewer->windowFlags());
  viewer->open(help_file, topic);
  viewer->setWindowState(viewer->windowState() & ~Qt::WindowMinimized);
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}

}  // namespace os
