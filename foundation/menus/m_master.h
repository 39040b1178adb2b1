#pragma once

#include <QPointer>

#include "runtime/ui/menu.h"

// The standard menu and toolbar of a sheet. A sheet's own menu derives from it, hides what it does not
// want and adds its items with `add_item`. The frame hides the items whose message no one handles.
class m_master : public ui::menu {
 public:
  m_master();

  // Hands the event name to the frame's message routing.
  int of_sendmessage(const QByteArray& message) override;

  QMenu* const m_file = add_dropdown("&File");
  QMenu* const m_edit = add_dropdown("&Edit");
  QMenu* const m_view = add_dropdown("&View");
  QMenu* const m_tools = add_dropdown("&Tools");
  QMenu* const m_window = add_dropdown("&Window");
  QMenu* const m_help = add_dropdown("&Help");

  ui::menu_item *m_new, *m_open, *m_save, *m_clear1, *m_delete1, *m_search;
  ui::menu_item *m_print, *m_printimmediate, *m_printpreview, *m_zoom1, *m_pagesetup;
  ui::menu_item *m_openmainmenu, *m_close, *m_exit;
  ui::menu_item *m_largeicon, *m_smallicons, *m_list, *m_details;
  ui::menu_item *m_first, *m_priorpage, *m_nextpage, *m_lastpage, *m_sort;
  ui::menu_item *m_toolbars, *m_helptopics, *m_about;

 private:
  void add_file_items();
  void add_edit_items();
  void add_view_items();
  void follow_focus(QWidget* focused);
  void list_sheets();

  QList<QAction*> editor_items_;
  QPointer<QWidget> editor_;
};

// The frame's own menu, and the base of the menu of a sheet that saves nothing.
class m_frame : public m_master {
 public:
  m_frame() { m_save->hide(); }
};
