#pragma once

#include <QMenuBar>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>

#include "foundation/services/n_cst_winsrv_statusbar.h"
#include "foundation/windows/w_sheet.h"

// The program's main window. It holds the sheets, one tab each, and shows the active one's menu.
// The toolbar lies below the tabs, which so stay in place when a sheet has no toolbar buttons.
class w_frame : public w_master {
  Q_OBJECT

 public:
  explicit w_frame(const QString& title);
  ~w_frame() override;

  // Null when the sheet closed itself while opening.
  w_sheet* opensheet(std::unique_ptr<w_sheet> sheet);

  // Opens a registered sheet, or runs a registered dialog; `failure` for any other name.
  int of_open(const QString& class_name);

  w_sheet* getactivesheet() const { return active_; }
  void of_activate(w_sheet* sheet) { tabs_.setCurrentIndex(sheets_.indexOf(sheet)); }
  QList<w_sheet*> of_getsheets() const;

  m_frame& menuid() { return menu_; }

  // Offers a menu message to the active sheet, and then to the frame.
  int pfc_messagerouter(const QByteArray& message);

  // From now on the toolbar stays hidden or shown from run to run.
  void of_settoolbars(const QString& registry_key);

  Q_INVOKABLE void pfc_closesheet();
  Q_INVOKABLE void pfc_exit() { close(); }
  Q_INVOKABLE void pfc_toolbars();
  Q_INVOKABLE void pfc_help();
  Q_INVOKABLE void pfc_about();

  QMenuBar menu_bar{this};
  QToolBar tool_bar{this};
  n_cst_winsrv_statusbar inv_statusbar{this};

 protected:
  void open() override;
  int closequery() override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void adopt(w_sheet* sheet);
  void release(w_sheet* sheet);
  void close_tab(int index);
  void follow_current_tab();
  void hide_unhandled(m_master& menu, const w_sheet* sheet) const;
  void show_menu();
  bool shows_toolbar(const m_master& menu) const;

  m_frame menu_;
  QTabBar tabs_{this};
  QStackedWidget sheets_{this};  // in the order of the tabs
  QPointer<w_sheet> active_;
  QString toolbar_key_;
  bool toolbar_wanted_ = true;
};
