/*
 * Lists a datastore's definition and the state of its rows as lines of text in a response window.
 * The text is put together once, in the constructor, so it is a snapshot that does not follow
 * later changes to the data.
 */
#include "foundation/debug/w_dwproperty.h"

#include "runtime/ui/look.h"

w_dwproperty::w_dwproperty(const dw::datastore& data) : w_response("DataWindow Properties", 2600, 1300) {
  const dw::definition& layout = data.dataobject();
  QStringList columns;
  for (const dw::column_spec& column : layout.columns) columns << column.name;
  // "Filtered out" is derived: with 10 rows in all() and a rowcount of 7 it shows 3.
  const std::pair<const char*, scalar> properties[] = {
      {"Select", layout.select.simplified()},
      {"Columns", columns.join(", ")},
      {"Update table", layout.update.table},
      {"Keys", layout.update.keys.join(", ")},
      {"Sort", data.rows().sort_text},
      {"Filter", data.rows().filter_text},
      {"Rows", data.rowcount()},
      {"Current row", data.getrow()},
      {"Filtered out", std::ssize(data.rows().all()) - data.rowcount()},
      {"Modified", data.modifiedcount()},
      {"Deleted", data.deletedcount()},
  };
  for (const auto& [name, value] : properties)
    mle_properties.appendPlainText(QString("%1: %2").arg(name, value.to_string()));
  mle_properties.setReadOnly(true);
  mle_properties.setFont(ui::font_of({.face = "Courier New"}));
  mle_properties.resize(size());
}
