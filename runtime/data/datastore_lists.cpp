// The drop-down lists of a datastore, and the texts that its values are shown as.
#include <algorithm>

#include "runtime/data/datastore.h"
#include "runtime/data/formats.h"

namespace dw {

datastore* datastore::getchild(const QString& column) const {
  const definition* list = describe(column).edit.list;
  if (!list) return nullptr;
  child_list& child = children_[column];
  if (!child.rows) {
    child.rows = std::make_unique<datastore>(*list, transaction_);
    read_child(child);
  }
  return child.rows.get();
}

datastore* datastore::getchild_to_drop(const QString& column) {
  datastore* list = getchild(column);
  if (child_list& child = children_[column]; list && child.unread) read_child(child);
  return list;
}

// Painting asks for a list at every row, so one that failed is not read again there, where it would
// bring up a box after each box while the server is gone. An empty list must not pass for the truth.
// The event changes no rows.
void datastore::read_child(child_list& child) const {
  const definition& list = child.rows->dataobject();
  const bool reads_itself = transaction_ && !list.select.isEmpty() && list.arguments.isEmpty();
  child.unread = reads_itself && child.rows->retrieve() == failure;
  if (child.unread) const_cast<datastore*>(this)->report_failure();
}

QString datastore::display_text(const object& shown, int row) const {
  if (shown.type == object::kind::compute)
    return format_value(evaluate(shown.content, row), shown.look.format);
  if (shown.type != object::kind::column) return shown.content;

  const edit_style& edit = shown.edit;
  scalar value = getitem(row, shown.content);
  if (const auto coded = std::ranges::find(edit.codes, value, &code::data); coded != edit.codes.end()) {
    return coded->display;
  }
  if (const datastore* list = edit.list ? getchild(shown.name) : nullptr) {
    if (const int listed = list->findvalue(edit.data_column, value, Qt::CaseInsensitive))
      value = list->getitem(listed, edit.display_column);
  }
  const bool masked = edit.type == edit_style::kind::mask && shown.look.format.isEmpty();
  return format_value(value, masked ? edit.text : shown.look.format);
}

}  // namespace dw
