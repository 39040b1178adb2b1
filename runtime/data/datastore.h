#pragma once

#include <map>
#include <memory>

#include "runtime/core/results.h"
#include "runtime/data/definition.h"
#include "runtime/data/expression/evaluator.h"
#include "runtime/data/row_store.h"
#include "runtime/sql/transaction.h"

namespace dw {

// A DataWindow without its widget: a definition, its rows and a current row.
//
// Rows count from 1. Reading a row that does not exist gives null, and writing one does nothing.
// Naming a column or an object that does not exist is a programming error, and is logged.
class datastore {
 public:
  explicit datastore(const definition& layout, sql::transaction* transaction = nullptr);
  virtual ~datastore();
  Q_DISABLE_COPY_MOVE(datastore)

  // The definition. `modify` gives what is to be changed at once; do not keep the reference.
  const definition& dataobject() const { return layout_; }
  void setdataobject(const definition& layout);
  const object& describe(const QString& object_name) const;
  object& modify(const QString& object_name);
  definition& modify();

  // The list of a drop-down column, retrieved when it is first needed. Null for any other column.
  // A list whose read failed is read again by `getchild_to_drop` and by the next retrieve of these rows.
  datastore* getchild(const QString& column) const;
  datastore* getchild_to_drop(const QString& column);
  void reset_children() { children_.clear(); }

  // The database. `retrieve` gives the number of rows, or `failure` and no rows.
  const QString& getsqlselect() const { return layout_.select; }
  void setsqlselect(const QString& select) { layout_.select = select; }
  int retrieve(const sql::arguments& values = {});
  const sql::arguments& arguments() const { return arguments_; }

  // Writes the pending changes. The caller commits, and only then calls `resetupdate`.
  int updatedata();
  void resetupdate();
  bool has_pending_changes() const;  // never without an update table

  // Rows.
  int rowcount() const { return rows().count(); }
  int insertrow(int before = 0);
  int appendrow(std::vector<scalar> values, row_status status = row_status::newmodified);
  int deleterow(int row);
  void rowsdiscard(int first, int last);
  void rowscopy(datastore& target) const;  // appends the rows shown, as new rows
  void reset();
  const row_store& rows() const { return shared_->rows; }

  // Items. `column` may also name a computed field.
  scalar getitem(int row, const QString& column) const;
  scalar getoriginal(int row, const QString& column) const;
  std::optional<QString> getitemstring(int row, const QString& column) const;
  std::optional<int> getitemnumber(int row, const QString& column) const;
  int setitem(int row, const QString& column, scalar value);

  // Statuses. The counts include hidden rows.
  row_status getitemstatus(int row) const;
  void setitemstatus(int row, row_status status);
  std::vector<int> modifiedrows() const;
  int modifiedcount() const;
  int deletedcount() const { return static_cast<int>(rows().deleted().size()); }
  void begin_trial() { shared_->rows.begin_trial(); }
  void end_trial(bool keep);

  // The current row, 0 without rows, and the selection. `selectrow` takes 0 for all rows.
  int getrow() const { return current_; }
  int setrow(int row);
  void selectrow(int row, bool selected);
  bool isselected(int row) const;
  int getselectedrow(int after = 0) const;

  // Filter and order. Each is applied at once and again by `retrieve`; a bad text is a `failure`.
  int setfilter(const QString& expression);
  int setsort(const QString& criteria);
  void filter();
  void sort();

  // The first match or 0; `failure` for a bad expression. A `last` of 0 is the last row.
  int find(const QString& expression, int first = 1, int last = 0) const;
  int findvalue(const QString& column, const scalar& value,
                Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) const;

  scalar evaluate(const QString& expression, int row) const;
  int evaluate(const property& value, int row) const;
  evaluator& expressions() const { return evaluator_; }

  // What a drop-down or coded column shows for the row, or else the value in the object's format.
  QString display_text(const object& shown, int row) const;

  // Makes `sharer`, which has the same columns, show these rows. It starts on row 1, without an event.
  int sharedata(datastore& sharer);
  // On the owner of the rows it empties every sharer; on a sharer, that one alone.
  void sharedataoff();

  // Events. `rowfocuschanged` is raised by `setrow`, by a retrieve that yields rows, and when this
  // store's own insert, delete or filter gives the current row another number above 0.
  virtual int rowfocuschanging(int /*currentrow*/, int /*newrow*/) { return allow; }
  virtual void rowfocuschanged(int /*currentrow*/) {}
  virtual void dberror(int /*sqldbcode*/, const QString& /*sqlerrtext*/) {}

 protected:
  // What a view has to catch up with. These calls are frequent.
  enum class change { items, appended, rows, current_row, layout };
  virtual void changed(change /*what*/) {}
  virtual bool may_leave_row() { return true; }

 private:
  struct shared_rows {
    row_store rows;
    std::vector<datastore*> users;  // the owner first
  };

  struct child_list {
    std::unique_ptr<datastore> rows;
    bool unread = false;  // its read failed
  };
  void read_child(child_list& child) const;

  int index_of(const QString& column) const;
  int indexed_row(const QString& column, const scalar& value) const;
  std::vector<scalar> typed(std::vector<scalar> values) const;
  int add_row(int before, std::vector<scalar> values, row_status status);
  void apply_filter();
  void apply_sort();
  void use_rows(std::shared_ptr<shared_rows> rows);
  void start_own_rows();
  void notify(change what, const std::function<int(int)>& follow = {});
  void notify_and_raise(change what, const std::function<int(int)>& follow = {});
  int report_failure();

  definition layout_;
  sql::transaction* transaction_;
  std::shared_ptr<shared_rows> shared_;
  sql::arguments arguments_;
  int current_ = 0;
  mutable evaluator evaluator_{*this};
  mutable std::map<QString, child_list> children_;

  struct value_index {
    quint64 version = 0;
    QString column;
    QHash<QString, int> rows;
  };
  mutable value_index index_;
};

}  // namespace dw
