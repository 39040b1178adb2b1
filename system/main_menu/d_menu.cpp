/*
 * Joins each allocation with the template entry for the same application, window and control,
 * which supplies the description, the pictures and the place in the menu tree. The first column
 * gives the argument instead of the stored name, so DISTINCT merges equal rows that come from the
 * user and from a group; rows that differ in status both stay. Only the five `security_info`
 * columns are saved.
 */
#include "system/main_menu/d_menu.h"

using namespace dw;

const definition d_menu{
    .select = R"(
      SELECT DISTINCT CAST(:as_user_name AS varchar), i.application, i."window", i.control, i.status,
             t.description, t.menu_id, t.parent_id, t.icon, 0, t.sort_order, t.small_image, t.large_image,
             t.long_description
      FROM security_info i
      JOIN security_template t
        ON t.application = i.application AND t."window" = i."window" AND t.control = i.control
      WHERE i.user_name = :as_user_name
         OR i.user_name IN (SELECT group_name FROM security_groupings WHERE user_name = :as_user_name))",
    .arguments = {"as_user_name"},
    .columns = {{"user_name", text(16)},
                {"application", text(32)},
                {"window", text(64)},
                {"control", text(128)},
                {"status", text(1)},
                {"description", text(254)},
                {"menu_id", number},
                {"parent_id", number},
                {"icon", number},
                {"calc_menu_id", number},
                {"sort_order", number},
                {"small_image", text(20)},
                {"large_image", text(20)},
                {"long_description", text(255)}},
    .update = {.table = "security_info",
               .keys = {"user_name", "application", "window", "control"},
               .columns = {"user_name", "application", "window", "control", "status"}},
    .sort = "parent_id A, sort_order A, menu_id A",
};
