/*
 * Gives the question bank's grids their common error text and their search for gaps. The inherited
 * error handling runs first, so that the control's own message for a duplicate key is set last and
 * stands.
 */
#include "exam/question_bank/bank_control.h"

#include "foundation/windows/w_master.h"

void bank_control::dberror(int sqldbcode, const QString& sqlerrtext) {
  u_dw::dberror(sqldbcode, sqlerrtext);
  if (sqldbcode == sql::duplicate_key) of_getparentwindow()->of_setdberrormsg({duplicate_message_});
}

std::optional<bank_control::missing_item> bank_control::first_missing(
    const std::vector<required_item>& required) const {
  for (const int row : modifiedrows()) {
    for (const required_item& item : required) {
      if (getitem(row, item.column).is_null()) return missing_item{row, item};
    }
  }
  return std::nullopt;
}
