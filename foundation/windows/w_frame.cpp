/*
 * Runs the main window, in which a tab bar selects one of a stack of sheets. A tab and its sheet
 * have the same index, so both must be added and removed together. Each change of the current tab
 * runs follow_current_tab, which moves active_ to the new sheet and puts that sheet's menu and
 * toolbar in place. A menu message goes to the active sheet first and to the frame if the sheet
 * does not take it.
 */
#include "foundation/windows/w_frame.h"

#include <QKeyEvent>
#include <QScreen>
#include <QStatusTipEvent>
#include <QVBoxLayout>

#include "foundation/application/n_cst_appmanager.h"
#include "foundation/windows/w_response.h"
#include "runtime/core/class_registry.h"
#include "runtime/core/events.h"
#include "runtime/os/help_viewer.h"
#include "runtime/os/registry.h"
#include "runtime/ui/look.h"
#include "runtime/ui/units.h"

namespace {

constexpr int toolbar_icon_size = 18;
constexpr int tab_height = 26;
constexpr box smallest_frame{0, 0, 3700, 2200};
const QString toolbar_value = "toolbar";

}  // namespace

w_frame::w_frame(const QString& title) : w_master(title) {
  ib_disableclosequery = true;
  tool_bar.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  tool_bar.setIconSize(QSize(1, 1) * ui::scaled(toolbar_icon_size));
  tool_bar.setFixedHeight(ui::scaled(toolbar_icon_size) + 14);
  tabs_.setDocumentMode(true);
  tabs_.setExpanding(false);
  tabs_.setTabsClosable(true);
  tabs_.setStyleSheet(QString("QTabBar::tab { height: %1px; }").arg(ui::scaled(tab_height)));
  tabs_.setFocusPolicy(Qt::NoFocus);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->setSpacing(0);
  layout->setMenuBar(&menu_bar);
  layout->addWidget(&tabs_);
  layout->addWidget(&tool_bar);
  layout->addWidget(&sheets_, 1);
  layout->addWidget(&inv_statusbar);
  setMinimumSize(ui::pixels(smallest_frame).size());
  resize(screen()->availableSize());

  connect(&tabs_, &QTabBar::currentChanged, this, &w_frame::follow_current_tab);
  connect(&tabs_, &QTabBar::tabCloseRequested, this, &w_frame::close_tab);
}

// The sheets go first, while the frame that they may refer to is whole.
w_frame::~w_frame() {
  // Cut first, so that no tab change reaches follow_current_tab while the sheets are being
  // deleted.
  tabs_.disconnect(this);
  hide();
  qDeleteAll(findChildren<w_sheet*>());
}

void w_frame::open() {
  w_master::open();
  hide_unhandled(menu_, nullptr);
  show_menu();
  show();
}

w_sheet* w_frame::opensheet(std::unique_ptr<w_sheet> sheet) {
  hide_unhandled(sheet->menuid(), sheet.get());
  // The sheet opens at the size it will have, counting the toolbar its own menu calls for, not the
  // one on screen. QRect::bottom is the last pixel inside, hence the 1: tabs at y 20 and 26 high
  // end at 45, and a toolbar of 32 puts the top at 78.
  const int top = tabs_.geometry().bottom() + 1 + (shows_toolbar(sheet->menuid()) ? tool_bar.height() : 0);
  sheet->setParent(&sheets_);
  sheet->resize(sheets_.width(), sheets_.geometry().bottom() + 1 - top);
  sheet->run_opening();
  // A sheet may close while it opens. It has no tab yet, and the unique_ptr deletes it.
  if (!sheet->is_open()) return nullptr;
  adopt(sheet.get());
  return sheet.release();
}

int w_frame::of_open(const QString& class_name) {
  auto opened = registry::create<w_master>(class_name);
  if (auto* dialog = qobject_cast<w_response*>(opened.get())) {
    dialog->open_modal();
    return success;
  }
  if (!qobject_cast<w_sheet*>(opened.get())) return failure;
  // The type was checked just above, so the cast holds. The result is success even if the sheet
  // closed while opening.
  opensheet(std::unique_ptr<w_sheet>(static_cast<w_sheet*>(opened.release())));
  return success;
}

void w_frame::adopt(w_sheet* sheet) {
  connect(sheet, &ui::window::finished, this, [this, sheet] { release(sheet); });
  sheet->installEventFilter(this);
  // The sheet goes in before its tab, because the first tab added becomes current at once and
  // follow_current_tab then looks for its sheet.
  sheets_.addWidget(sheet);
  const int index = tabs_.addTab(ui::literal_caption(sheet->windowTitle()));
  tabs_.setCurrentIndex(index);
  // A sheet whose Close item is disabled gets no close button on its tab either.
  if (!sheet->menuid().m_close->isEnabled()) tabs_.setTabButton(index, QTabBar::RightSide, nullptr);
}

void w_frame::release(w_sheet* sheet) {
  // Forgotten before the tab goes, or follow_current_tab would deactivate a sheet that has
  // finished.
  if (active_ == sheet) active_ = nullptr;
  const int index = sheets_.indexOf(sheet);
  // Taken out before the tab, so that the indexes agree again when removeTab reports the new
  // current one.
  sheets_.removeWidget(sheet);
  tabs_.removeTab(index);
  // Deletion waits for the event loop, since this runs inside a signal of the sheet itself.
  sheet->deleteLater();
}

QList<w_sheet*> w_frame::of_getsheets() const {
  QList<w_sheet*> sheets;
  for (int index = 0; index < sheets_.count(); ++index)
    sheets << static_cast<w_sheet*>(sheets_.widget(index));
  return sheets;
}

void w_frame::follow_current_tab() {
  sheets_.setCurrentIndex(tabs_.currentIndex());
  auto* current = static_cast<w_sheet*>(sheets_.currentWidget());
  // The index also changes when an earlier tab is removed; the sheet is the same and must not be
  // activated twice.
  if (current && current == active_) return;
  if (active_) active_->deactivate();
  active_ = current;
  if (current) {
    current->activate();
    ui::restore_focus(current);
  }
  show_menu();
}

void w_frame::hide_unhandled(m_master& menu, const w_sheet* sheet) const {
  for (ui::menu_item* item : menu.items()) {
    const QByteArray& message = item->message;
    // An item without a message stays, and so does one that the frame or the sheet handles. A null
    // sheet leaves the frame alone to decide.
    if (!message.isEmpty() && !has_event(this, message) && !(sheet && sheet->of_handles(message)))
      item->hide();
  }
}

void w_frame::show_menu() {
  m_master& menu = active_ ? active_->menuid() : menu_;
  if (!active_) menu.m_close->setEnabled(false);
  menu.m_toolbars->setChecked(toolbar_wanted_);
  menu.m_toolbars->setEnabled(menu.has_buttons());
  menu.show_in(menu_bar, tool_bar);
  tool_bar.setVisible(shows_toolbar(menu));
  // Applied now instead of when the event loop gets to it, so the geometry that opensheet reads is
  // up to date.
  layout()->activate();
}

bool w_frame::shows_toolbar(const m_master& menu) const { return toolbar_wanted_ && menu.has_buttons(); }

int w_frame::pfc_messagerouter(const QByteArray& message) {
  if (const auto& debug = n_cst_appmanager::instance().inv_debug) debug->of_message("Message " + message);
  if (active_ && active_->isEnabled()) {
    // Any result from the sheet ends the routing; an empty one passes the message on to the frame.
    // A disabled sheet is not asked.
    if (const auto result = active_->pfc_messagerouter(message)) return *result;
  }
  return triggerevent(this, message).value_or(no_action);
}

void w_frame::close_tab(int index) {
  // pfc_closesheet closes the active sheet, so the tab that was clicked must become current first.
  tabs_.setCurrentIndex(index);
  pfc_closesheet();
}

void w_frame::pfc_closesheet() {
  if (active_ && active_->isEnabled()) active_->close();
}

// The latest sheet goes first: it may be holding an earlier one disabled.
int w_frame::closequery() {
  while (tabs_.count() > 0) {
    tabs_.setCurrentIndex(tabs_.count() - 1);
    // A sheet that closes loses its tab through release, which is what ends the loop. One refusal
    // keeps the frame open, but the sheets closed before it stay closed.
    if (!active_->close()) return refuse;
  }
  return allow;
}

void w_frame::of_settoolbars(const QString& registry_key) {
  toolbar_key_ = registry_key;
  // The toolbar is shown for any value but "hidden".
  toolbar_wanted_ = os::registryget(toolbar_key_, toolbar_value) != "hidden";
}

void w_frame::pfc_toolbars() {
  toolbar_wanted_ = !toolbar_wanted_;
  show_menu();
  // Without a key from of_settoolbars the choice lasts only as long as the frame.
  if (!toolbar_key_.isEmpty())
    os::registryset(toolbar_key_, toolbar_value, toolbar_wanted_ ? "shown" : "hidden");
}

void w_frame::pfc_help() { os::show_help(this, n_cst_appmanager::instance().is_helpfile); }

void w_frame::pfc_about() { n_cst_appmanager::instance().of_about(); }

bool w_frame::event(QEvent* event) {
  if (event->type() != QEvent::StatusTip) return w_master::event(event);
  inv_statusbar.showMessage(static_cast<QStatusTipEvent*>(event)->tip());
  return true;
}

// Ctrl+Tab turns to the next sheet, where the active one has no pages of its own to turn.
void w_frame::keyPressEvent(QKeyEvent* event) {
  const bool is_tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
  if (!active_ || !is_tab || !(event->modifiers() & Qt::ControlModifier))
    return w_master::keyPressEvent(event);
  const int step = event->modifiers() & Qt::ShiftModifier ? -1 : 1;
  // Adding the count keeps the sum from going negative: from tab 0 of 3, a step of -1 gives (0 - 1
  // + 3) % 3 = 2, the last tab.
  tabs_.setCurrentIndex((tabs_.currentIndex() + step + tabs_.count()) % tabs_.count());
}

bool w_frame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowTitleChange) {
    auto* sheet = static_cast<QWidget*>(watched);
    tabs_.setTabText(sheets_.indexOf(sheet), ui::literal_caption(sheet->windowTitle()));
  }
  return false;
}
