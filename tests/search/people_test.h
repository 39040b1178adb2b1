/*
 * Gives the search tests a person table whose rows sit on the edges of a day, one of them without
 * an id.
 */
#pragma once

#include "tests/support/app_test.h"

// The program, and a small table to search.
class people_test : public app_test {
 protected:
  void SetUp() override {
    db.execute("CREATE TABLE person (id INT, name varchar(40), age INT, seen timestamp)");
    // The table belongs to the role that db uses; PostgreSQL gives other ordinary roles no access
    // without a grant.
    if (GetParam() == sql::engine::postgresql) db.execute("GRANT ALL ON person TO PUBLIC");
    db.execute(
        "INSERT INTO person VALUES (12, 'O''Brien', 30, '2004-03-14 23:59:59'), "
        "(7, 'Smith', 40, '2004-03-15 00:00:00'), (-3, 'Smithers', 30, '2004-03-15 23:59:59'), "
        "(NULL, 'Zoé', 50, '2004-03-16 00:00:00')");
    log_on();
  }

  // Each must find itself and nothing else.
  static inline const QStringList hostile_texts{"'; DROP TABLE exam; --", "x' OR '1'='1", "who? :name {fn x}",
                                                R"(\' OR 1=1 --)", "a ORDER BY b /*"};
};
