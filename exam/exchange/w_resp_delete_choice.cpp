/*
 * Asks for a second confirmation before a choice counts. Only a Yes in of_confirm stores the
 * choice and closes; a No leaves the dialog open with result_ unchanged, so the user can choose
 * again.
 */
#include "exam/exchange/w_resp_delete_choice.h"

#include "runtime/core/colors.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/look.h"

w_resp_delete_choice::w_resp_delete_choice() : w_response("Delete All", 1285, 630) {
  ui::set_colors(&st_msg, colors::rgb(0, 0, 255), colors::transparent);
}

void w_resp_delete_choice::of_refuse(const QString& reason) {
  messagebox("Delete", reason, box_icon::exclamation);
}

void w_resp_delete_choice::of_confirm(int choice, const QString& question) {
  if (messagebox("Delete", question, box_icon::question, box_buttons::yes_no) != reply::yes) return;
  result_ = choice;
  close();
}
