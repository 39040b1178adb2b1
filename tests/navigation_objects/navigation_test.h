#pragma once

#include "system/navigation_objects/category_tree.h"
#include "tests/support/app_test.h"
#include "tests/support/items.h"

// A small navigation in place of the one that comes with the database:
//
//   Arts (1)  ->  Music (3)  ->  Drums (6), Piano (5)
//             ->  Sketch (4), a response window
//   Zoo (2)   ->  Birds (7), an empty category
//
// The user "o'neil" is a member of "students". Nothing is allocated.
class navigation_test : public app_test {
 protected:
  void SetUp() override {
    db.execute("DELETE FROM security_info");
    db.execute("DELETE FROM security_template");
    db.execute(R"(
        INSERT INTO security_template (application, control, description, "window", menu_id, parent_id, icon)
        VALUES ('examora', 'category', 'Arts', 'Arts', 1, 0, 369),
               ('examora', 'category', 'Zoo', 'Zoo', 2, 0, 369),
               ('examora', 'category', 'Music', 'Music', 3, 1, 5),
               ('examora', 'response', 'Sketch', 'w_sketch', 4, 1, NULL),
               ('examora', 'window', 'Piano', 'w_piano', 5, 3, 14),
               ('examora', 'window', 'Drums', 'w_d''rums', 6, 3, 426),
               ('examora', 'category', 'Birds', 'Birds', 7, 2, 369))");
    db.execute("INSERT INTO security_users (name, user_type) VALUES ('o''neil', 0)");
    db.execute("INSERT INTO security_groupings (group_name, user_name) VALUES ('students', 'o''neil')");
    log_on();
  }

  // Whatever a test did, it must have left no lock behind.
  void TearDown() override { EXPECT_FALSE(program && SQLCA->in_transaction()); }

  void allocate(const QString& name, const QStringList& labels) {
    for (const QString& label : labels) {
      db.execute(R"(INSERT INTO security_info (user_name, application, "window", control, status)
                    SELECT ?, application, "window", control, '1' FROM security_template
                    WHERE description = ?)",
                 {name, label});
    }
  }

  // The labels of the name's own, committed allocations.
  QString own(const QString& name) {
    QStringList labels;
    for (const sql::row& row : db.rows(R"(SELECT description FROM security_info
                                          JOIN security_template USING (application, "window", control)
                                          WHERE user_name = ? ORDER BY description)",
                                       {name})) {
      labels << row[0].to_string();
    }
    return labels.join(", ");
  }

  void set_parent(const QString& label, int parent_id) {
    db.execute("UPDATE security_template SET parent_id = ? WHERE description = ?", {parent_id, label});
  }
};
