#include <gmock/gmock.h>

#include "tests/support/test_database.h"

namespace {

class letter_case : public testing::TestWithParam<sql::engine> {
 protected:
  bool is_like(const QString& text, const QString& pattern, const QString& escape = {}) {
    const QString test = escape.isEmpty() ? "? LIKE ?" : "? LIKE ? ESCAPE '" + escape + "'";
    return db.value("SELECT CASE WHEN " + test + " THEN 1 ELSE 0 END", {text, pattern}) == scalar(1);
  }

  test_database db{GetParam()};
};
ON_BOTH_ENGINES(letter_case);

TEST_P(letter_case, upper_lower_and_like_know_every_letter) {
  const std::pair<QString, QString> letters[] = {
      {"é", "É"}, {"ä", "Ä"}, {"ø", "Ø"}, {"ω", "Ω"}, {"ж", "Ж"}, {"ａ", "Ａ"}, {"𐐨", "𐐀"},
  };
  for (const auto& [small, capital] : letters) {
    EXPECT_EQ(db.value("SELECT upper(?)", {"x" + small}), scalar("X" + capital));
    EXPECT_EQ(db.value("SELECT lower(?)", {"X" + capital}), scalar("x" + small));
    EXPECT_TRUE(is_like("a" + capital + "b", "_" + small + "%")) << small.toStdString();
    EXPECT_TRUE(is_like(small, capital)) << small.toStdString();
    EXPECT_FALSE(is_like(small + small, "_")) << small.toStdString();
  }
}

TEST_P(letter_case, like_patterns_match_as_on_both_engines) {
  struct test {
    QString text, pattern, escape;
    bool matches;
  };
  const test tests[] = {
      {"Économie générale", "éco%", {}, true},
      {"Économie générale", "%GÉN%", {}, true},
      {"Économie générale", "éco", {}, false},
      {"aXbXc", "%x_", {}, true},
      {"aaab", "%a%ab", {}, true},
      {"abab", "%a%ab%b", {}, false},
      {"", "%%", {}, true},
      {"", "_", {}, false},
      {"Ä_pfel", "ä!_%", "!", true},
      {"Äxpfel", "ä!_%", "!", false},
      {"50% Ø", "50!% ø", "!", true},
  };
  for (const auto& [text, pattern, escape, matches] : tests) {
    EXPECT_EQ(is_like(text, pattern, escape), matches) << text.toStdString() << " " << pattern.toStdString();
  }
}

}  // namespace
