/*
 * Builds the standard dropdown menus, whose items name an event as their message, except for the
 * editing commands. of_sendmessage passes such a name to the frame's message routing. The editing
 * commands act instead on the text widget that last took the focus, which follow_focus remembers
 * in editor_. The window list is filled from the frame's open sheets each time that menu is about
 * to show.
 */
#include "foundation/menus/m_master.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "foundation/application/n_cst_appmanager.h"
#include "runtime/ui/look.h"

m_master::m_master() {
  add_file_items();
  add_edit_items();
  add_view_items();
  m_toolbars = add_item(m_tools, {"&Toolbar", "Show or hide the toolbar", "pfc_toolbars"});
  // The mark is not state to read from: w_frame::show_menu sets it again from the frame's own
  // setting.
  m_toolbars->setCheckable(true);
  m_window->addAction("(none)")->setEnabled(false);
  connect(m_window, &QMenu::aboutToShow, this, &m_master::list_sheets);
  m_helptopics =
      add_item(m_help, {"&Help Topics\tF1", "Show the help topics", "pfc_help", "Help!", "Help", 255, 1});
  m_help->addSeparator();
  m_about = add_item(m_help, {"&About...", "Show the program's version", "pfc_about"});
}

void m_master::add_file_items() {
  const auto add = [this](const ui::item_spec& spec) { return add_item(m_file, spec); };
  m_new = add({"&New\tCtrl+N", "Add a new entry", "ue_new", "New!", "New", 10});
  m_open = add({"&Open\tCtrl+O", "Retrieve from the database", "ue_retrieve", "Open!", "Open", 20});
  m_save = add({"&Save\tCtrl+S", "Save the changes", "pfc_save", "Save!", "Save", 30});
  m_file->addSeparator();
  m_clear1 = add({"C&lear", "Clear the window", "pfc_reset", "Clear!", "Clear", 40, 1});
  m_delete1 = add({"&Delete", "Delete the current row", "ue_delete", "DeleteRow!", "Delete", 45});
  m_search = add({"Searc&h", "Search", "ue_search", "Where!", "Search", 50});
  m_file->addSeparator();
  m_print = add({"&Print...\tCtrl+P", "Choose a printer and print", "pfc_print", "Print!", "Print", 60, 1});
  m_printimmediate = add({"Print &Immediate", "Print without asking", "pfc_printimmediate"});
  m_printpreview =
      add({"Print Pre&view", "Show the pages as they will print", "ue_preview", "Preview!", "Preview", 62});
  m_zoom1 = add({"&Zoom...", "Change the size of the preview", "pfc_zoom", "Zoom!", "Zoom", 64});
  m_pagesetup = add({"Page Set&up...", "Choose the printer and the paper", "pfc_pagesetup", "PageSetup!"});
  m_file->addSeparator();
  m_openmainmenu =
      add({"&Main Menu\tCtrl+M", "Go to the main menu", "ue_openmainmenu", "Home!", "Main Menu", 240, 1});
  m_close = add({"&Close\tCtrl+W", "Close this window", "pfc_closesheet", "Close!", "Close", 245});
  m_exit = add({"E&xit\tCtrl+Q", "Leave the program", "pfc_exit", "Exit!", "Exit", 250});
}

void m_master::add_edit_items() {
  const std::pair<ui::item_spec, const char*> commands[] = {
      {{"&Undo\tCtrl+Z", "Undo the last typing", {}, "Undo!"}, "undo"},
      {{"Cu&t\tCtrl+X", "Move the selection to the clipboard", {}, "Cut!"}, "cut"},
      {{"&Copy\tCtrl+C", "Copy the selection to the clipboard", {}, "Copy!"}, "copy"},
      {{"&Paste\tCtrl+V", "Insert what is on the clipboard", {}, "Paste!"}, "paste"},
      {{"Se&lect All\tCtrl+A", "Select the whole text"}, "selectAll"},
  };
  for (const auto& [spec, slot] : commands) {
    editor_items_ << add_item(m_edit, spec);
    // The slot is found by name, so one handler serves three editor classes that have no common
    // base declaring these slots. The pointer is copied into the lambda because the table is gone
    // when the item is triggered; the literal it points to lives on.
    connect(editor_items_.last(), &QAction::triggered, this, [this, name = slot] {
      // The QPointer turns null when the editor is destroyed, and the command then does nothing.
      if (editor_) QMetaObject::invokeMethod(editor_, name);
    });
  }
  // With this menu as the context, Qt drops the connection when the menu is destroyed.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow_focus(now); });
  // No editor is known until the focus next changes, so the items start disabled.
  for (QAction* item : editor_items_) item->setEnabled(false);
}

void m_master::add_view_items() {
  const auto add = [this](const ui::item_spec& spec) { return add_item(m_view, spec); };
  m_largeicon = add({"Lar&ge Icons", "Show large icons", "pfc_largeicon"});
  m_smallicons = add({"S&mall Icons", "Show small icons", "pfc_smallicons"});
  m_list = add({"&List", "Show a list", "pfc_list"});
  m_details = add({"&Details", "Show the details", "pfc_details"});
  m_view->addSeparator();
  m_first = add({"&First Page", "Go to the first page", "pfc_firstpage", "VCRFirst!"});
  m_priorpage = add({"&Prior Page", "Go to the prior page", "pfc_previouspage", "VCRPrior!"});
  m_nextpage = add({"&Next Page", "Go to the next page", "pfc_nextpage", "VCRNext!"});
  m_lastpage = add({"L&ast Page", "Go to the last page", "pfc_lastpage", "VCRLast!"});
  m_view->addSeparator();
  m_sort = add({"&Sort...", "Choose the order of the rows", "ue_sort", "Sort!"});
}

// The menus themselves take the focus while they are worked by keyboard.
void m_master::follow_focus(QWidget* focused) {
  // A null widget means that nothing in the program has the focus, as when the user turns to
  // another program. The last editor is kept then too, so a command still reaches it.
  if (!focused || qobject_cast<QMenuBar*>(focused) || qobject_cast<QMenu*>(focused)) return;
  const bool edits = qobject_cast<QLineEdit*>(focused) || qobject_cast<QTextEdit*>(focused) ||
                     qobject_cast<QPlainTextEdit*>(focused);
  // Focus on a widget of another kind forgets the editor, so a command cannot change text the user
  // has left.
  editor_ = edits ? focused : nullptr;
  for (QAction* item : editor_items_) item->setEnabled(edits);
}

void m_master::list_sheets() {
  w_frame* frame = n_cst_appmanager::instance().of_getframe();
  // Leaving before the clear keeps the entries as they are, at first the disabled "(none)" one.
  if (!frame || frame->of_getsheets().isEmpty()) return;
  m_window->clear();
  for (w_sheet* sheet : frame->of_getsheets()) {
    // The sheet is the context of the connection, so an entry that outlives its sheet does
    // nothing.
    QAction* item = m_window->addAction(ui::literal_caption(sheet->windowTitle()), sheet,
                                        [=] { frame->of_activate(sheet); });
    item->setCheckable(true);
    // A click also toggles this mark, which does no harm: the list is built anew before it is next
    // shown.
    item->setChecked(sheet == frame->getactivesheet());
  }
}

int m_master::of_sendmessage(const QByteArray& message) {
  w_frame* frame = n_cst_appmanager::instance().of_getframe();
  // The result is that of the routing; without a frame no one can take the message, which counts
  // as a failure.
  return frame ? frame->pfc_messagerouter(message) : failure;
}
