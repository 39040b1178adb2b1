// The key generator: ids are drawn from key_sequence inside the caller's transaction.
#include <algorithm>
#include <limits>
#include <vector>

#include "dravo/application/dravo_n_cst_appmanager.h"

namespace {

constexpr int highest_counter = std::numeric_limits<int>::max();

// The ids that a save is about to add to the table without having drawn them.
std::optional<int> highest_id_brought(const dw::datastore& rows, const QString& column) {
  std::optional<int> highest;
  for (const int row : rows.modifiedrows()) {
    // A stored row whose id is unchanged brings nothing new, even if other columns were modified.
    if (rows.rows().at(row)->is_new() || rows.getitem(row, column) != rows.getoriginal(row, column)) {
      // An empty optional is less than any number, so null ids never count, and the result stays
      // empty if there are no others.
      highest = std::max(highest, rows.getitemnumber(row, column));
    }
  }
  return highest;
}

}  // namespace

// The counter holds the next free id. At 40 with a count of 3 it moves to 43, and "40" is returned
// for 40, 41 and 42.
QString dravo_n_cst_appmanager::of_generate_key(const QString& as_key_name, int count) {
  const auto counter =
      SQLCA->select_for_update("SELECT key_value FROM key_sequence WHERE key_name = ?", {as_key_name});
  if (!counter) return {};
  // Subtracting on this side avoids the overflow that adding `count` to a high counter would
  // cause.
  if (counter->front().to_int() > highest_counter - count) {
    SQLCA->fail("There are no ids left for " + as_key_name + ".");
    return {};
  }
  const int moved = SQLCA->execute("UPDATE key_sequence SET key_value = key_value + ? WHERE key_name = ?",
                                   {count, as_key_name});
  return moved == sql::ok ? counter->front().to_string() : QString();
}

int dravo_n_cst_appmanager::of_raise_key(const QString& as_key_name, const dw::datastore& rows,
                                         const QString& column) {
  const auto highest = highest_id_brought(rows, column);
  if (!highest) return success;
  // A highest id of 57 makes 58 the next one. The cap comes before the addition, so even the
  // largest int does not overflow.
  const int next = std::min(*highest, highest_counter - 1) + 1;
  const int raised =
      SQLCA->execute("UPDATE key_sequence SET key_value = ? WHERE key_name = ? AND key_value < ?",
                     {next, as_key_name, next});
  // No row matches if the counter is already high enough, so just an outright error counts as
  // failure.
  return raised == sql::error ? failure : success;
}

int dravo_n_cst_appmanager::of_generate_keys(const QString& as_key_name, dw::datastore& rows,
                                             const QString& column) {
  // Has to come before the drawing, or a new id could equal one that the rows bring. If they bring
  // 57 and two are null, those get 58 and 59.
  if (of_raise_key(as_key_name, rows, column) != success) return failure;
  std::vector<int> without_id = rows.modifiedrows();
  std::erase_if(without_id, [&](int row) { return !rows.getitem(row, column).is_null(); });
  if (without_id.empty()) return success;
  int id = of_generate_key(as_key_name, static_cast<int>(without_id.size())).toInt();
  // An empty key turns into 0 here, so 0 stands for failure and the counter has to start above it.
  if (id == 0) return failure;
  for (const int row : without_id) rows.setitem(row, column, id++);
  return success;
}
