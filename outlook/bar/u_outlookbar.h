#pragma once

#include <QPointer>

#include <map>

#include "foundation/datawindow/u_dw.h"
#include "outlook/bar/n_cst_outlookitem.h"
#include "outlook/bar/u_pop_sle.h"

// The navigation bar: a stack of group buttons and, between them, the items of the one open group.
//
// Groups count from 1. An item belongs to every group of its group's name, and the rows are the items of
// the open group. The host learns of a choice from `rowfocuschanged`. Up and Down choose an item, Left and
// Right open another group.
class u_outlookbar : public u_dw {
  Q_OBJECT

 public:
  static constexpr int large_icon = 1;
  static constexpr int small_icon = 2;

  // What `of_getobjectatpointer` gives.
  enum object_code { nothing = -1, group_button, other_object, item_part, scroll_up, scroll_down };

  explicit u_outlookbar(QWidget* parent, const box& place = {0, 0, 622, 308});

  // Gives the new group's number. Only the first group opens by itself.
  int of_insertgroup(const QString& as_group_name);
  // Takes the group's items along.
  int of_deletegroup(int ai_index);
  int of_getgroupcount() const { return static_cast<int>(istr_groups.size()); }
  int of_getcurrentgroup() const { return ii_current_group; }
  std::optional<QString> of_getgrouptext(int ai_index) const;

  // Opens a group, by its number or by the object name of its button.
  void of_slide(int ai_group_to_slide);
  void of_slide(const QString& as_group_name);
  // Posted when another group has opened.
  virtual void ue_groupchanged(int /*ai_group*/) {}

  // Each gives the item's number among those of all groups. A record without a caption is a `failure`.
  int of_insertitem(const n_cst_outlookitem& anv_item, const QString& as_group_name);
  int of_insertitem(const QString& as_item_name, const QString& as_small_picture,
                    const QString& as_large_picture, const QString& as_group_name);
  int of_insertitem(const QString& as_item_name, int ai_small_picture, int ai_large_picture,
                    const QString& as_group_name);
  int of_getitem(int al_row, n_cst_outlookitem& anv_item) const;
  int of_setitem(int al_row, const n_cst_outlookitem& anv_item);
  int of_getitemcount() const { return rowcount(); }

  // True while the bar itself changes its rows: a change of the current row is then nobody's choice.
  bool of_isarranging() const { return arranging_; }

  // Each gives the picture's number for `of_insertitem`.
  int of_addsmallpicture(const QString& as_picture);
  int of_addlargepicture(const QString& as_picture);
  // In pixels; 0 keeps a size. The sizes show at the next change of view.
  int of_seticonsize(int ai_small, int ai_large);
  int ue_seticonview(int ai_iconview);
  int of_geticonview() const { return ii_iconview; }
  // A width too small for the scroll buttons is ignored.
  void of_resize(int ai_width, int ai_height);

  object_code of_getobjectatpointer();
  // The row on which the last press began, or 0.
  int of_getitematpointer() const { return il_mouse_down_row; }

  // The commands of the popup menu. Those for a group act on the first that is named `is_currentgroup`.
  int ue_addgroup();
  int ue_deletegroup();
  int ue_renamegroup();
  int ue_renameitem();
  virtual void ue_additem() {}
  virtual void ue_properties() {}
  Q_INVOKABLE int ue_editfinish();
  Q_INVOKABLE int ue_editcancel();

  int clicked(const dw::hit& at) override;
  void buttonclicked(int row, const QString& name) override;
  void rbuttondown(const dw::hit& at) override;
  void rbuttonup(const dw::hit& at) override;
  int rowfocuschanging(int currentrow, int newrow) override;
  int itemchanged(int row, const QString& column, const scalar& data) override;
  int itemerror(int /*row*/, const QString& /*column*/, const QString& /*text*/) override { return refuse; }

  QString is_currentgroup;

 protected:
  void changed(change what) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

  // A host may change these before it fills the bar.
  int ii_height_factor = 76;  // from the top of one group button to the top of the next
  int ii_detail_factor = 16;  // the spacing around an item's picture
  typeface button_font;

 private:
  struct str_group {
    QString s_group_name;
    QString s_static_text;  // the object name of its button
  };

  // Groups and items: u_outlookbar.cpp
  int group_number(QString str_group::* field, const QString& value) const;
  int add_item(const n_cst_outlookitem& item, const QString& group_name);
  void show_items_of(const QString& group_name);

  // Buttons and views: u_outlookbar_layout.cpp
  void lay_out_buttons();
  void lay_out_items();
  void of_setscrollbuttons();
  void update_scroll_buttons_soon();
  void update_scroll_buttons();

  // Mouse and keys: u_outlookbar_input.cpp
  static object_code code_of(const dw::hit& at);
  void ue_mousemove(const dw::hit& at);
  void lbuttondown(const dw::hit& at);
  void lbuttonup(const dw::hit& at);
  void show_item_look(int row, int look);

  // Renaming: u_outlookbar_renaming.cpp
  void ue_keyenter();
  void ue_keyescape();
  void set_edit_mode(bool on);
  void rename_group(int group, const QString& name);
  int close_edit_box();

  std::vector<str_group> istr_groups;
  int ii_current_group = 0;
  int last_button_number_ = 0;
  std::map<int, QVariant> ia_data;  // by the row's `data_key`
  int last_data_key_ = 0;
  bool arranging_ = false;

  QStringList is_small_imagelist;
  QStringList is_large_imagelist;
  int ii_iconview = small_icon;
  int ii_smalliconsize = 16;
  int ii_largeiconsize = 32;
  int shown_icon_size_ = ii_smalliconsize;
  bool scroll_buttons_stale_ = false;

  bool ib_mouse_down = false;
  int il_mouse_down_row = 0;
  bool ib_edit_mode = false;  // an item is being renamed
  QPointer<u_pop_sle> iuo_sle;
};
