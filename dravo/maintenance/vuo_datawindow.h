#pragma once

#include "runtime/view/control.h"
#include "runtime/view/page_preview.h"

// A plain DataWindow control on SQLCA, with one call for each command of a maintenance window. It takes no
// part in its window's save, and leaves a database failure for its caller to report.
class vuo_datawindow : public dw::control {
 public:
  static constexpr box standard_place{0, 0, 1390, 660};

  vuo_datawindow(QWidget* parent, const dw::definition& layout, const box& place = standard_place);

  // "FIRST", "LAST", "NEXT" or "PREV", in any case.
  void of_scroll(const QString& as_type);
  // Inserts before the row, or at the end for 0. Gives the new current row, or reports a `failure`.
  int of_insert(int al_pos);
  void of_delete() { deleterow(getrow()); }
  void of_clear() { reset(); }
  // The caller commits or rolls back.
  int of_update();

  // Lays the printed pages over the rows. Without an argument it switches to the other view.
  virtual void of_preview(bool ab_preview);
  void of_preview() { of_preview(preview_.isHidden()); }

  // A date-time comes as the quoted pattern of its day, as in '2004-03-15%'. Null for an unknown column.
  virtual scalar of_getitemany(int al_row, const QString& as_col, bool ab_quotes) const;

  // The row's values as criteria (see `criteria.h`), in a text for `of_retrieve`; "-1" when the pending
  // entry is refused.
  QString of_build_sql(int al_row);

  // Retrieves with the text added to the SELECT that the control began with. No rows, of which it tells
  // the user, are a `failure` too.
  int of_retrieve(const QString& as_where);

  int clicked(const dw::hit& at) override;

  bool ib_highlight = false;  // a click highlights its row, and a second one clears it

 protected:
  void changed(change what) override;

 private:
  const QString is_sql_select;
  dw::page_preview preview_{this, *this};
};
