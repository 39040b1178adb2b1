/*
 * Holds SQLite and PostgreSQL to the same rules for upper, lower and LIKE on letters far beyond
 * ASCII. The parameterised tests put fixed samples through the engine that GetParam() names, while
 * the last test compares the two engines with each other over the whole of Unicode and so needs
 * both at once. Texts and patterns are bound as values, but an escape is written into the
 * statement as a literal.
 */
#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "runtime/sql/text.h"
#include "tests/support/test_database.h"

namespace {

class letter_case : public testing::TestWithParam<sql::engine> {
 protected:
  // An empty escape means no ESCAPE clause at all, so a test of ESCAPE '' has to write its own
  // statement.
  bool is_like(const QString& text, const QString& pattern, const QString& escape = {}) {
    const QString test = escape.isEmpty() ? "? LIKE ?" : "? LIKE ? ESCAPE " + sql::literal(escape);
    return db.value("SELECT CASE WHEN " + test + " THEN 1 ELSE 0 END", {text, pattern}) == scalar(1);
  }

  test_database db{GetParam()};
};
ON_BOTH_ENGINES(letter_case);

TEST_P(letter_case, upper_lower_and_like_know_every_letter) {
  // Among them are a full-width letter, one that takes two UTF-16 units, and one whose partner is
  // a title-case form.
  const std::pair<QString, QString> letters[] = {
      {"é", "É"}, {"ä", "Ä"}, {"ø", "Ø"}, {"ω", "Ω"}, {"ж", "Ж"}, {"ａ", "Ａ"}, {"𐐨", "𐐀"}, {"ᾳ", "ᾼ"},
  };
  for (const auto& [small, capital] : letters) {
    EXPECT_EQ(db.value("SELECT upper(?)", {"x" + small}), scalar("X" + capital));
    EXPECT_EQ(db.value("SELECT lower(?)", {"X" + capital}), scalar("x" + small));
    // "_" takes the a, the small letter meets its capital, and "%" takes the b.
    EXPECT_TRUE(is_like("a" + capital + "b", "_" + small + "%")) << small.toStdString();
    EXPECT_TRUE(is_like(small, capital)) << small.toStdString();
    // Two letters are too many for one "_", also when each takes two UTF-16 units.
    EXPECT_FALSE(is_like(small + small, "_")) << small.toStdString();
  }
}

// Each character by its own simple mapping, not by case folding.
TEST_P(letter_case, each_character_is_mapped_by_itself) {
  struct test {
    QString text, upper, lower;
  };
  // The mapping is one to one, so the length stays: ß has no single capital and remains, and Σ
  // becomes σ even at the end of a word. The micro sign and the Greek mu share a capital, yet each
  // is its own small letter.
  const test tests[] = {
      {"İstanbul", "İSTANBUL", "istanbul"}, {"Οδυσσεύς", "ΟΔΥΣΣΕΎΣ", "οδυσσεύς"},
      {"ΟΔΥΣΣΕΎΣ", "ΟΔΥΣΣΕΎΣ", "οδυσσεύσ"}, {"µm μm", "ΜM ΜM", "µm μm"},
      {"Straße", "STRAßE", "straße"},       {"ǅemal", "ǄEMAL", "ǆemal"},
  };
  for (const auto& [text, upper, lower] : tests) {
    EXPECT_EQ(db.value("SELECT upper(?)", {text}), scalar(upper)) << text.toStdString();
    EXPECT_EQ(db.value("SELECT lower(?)", {text}), scalar(lower)) << text.toStdString();
  }
}

// The samples fit a comparison of small letters. Σ becomes σ, which is not the ς of the text, so
// the pattern in full capitals fails, and the micro sign does not equal mu although their capitals
// agree. "aXbXc" against "%x_" needs a second try: after the first X too much is left over, after
// the second just the c.
TEST_P(letter_case, like_patterns_match_as_on_both_engines) {
  struct test {
    QString text, pattern, escape;
    bool matches;
  };
  // The escape itself is compared exactly. With "a" as escape, "aa%b" means a literal a, any run
  // and b, which fits "a%b". With "A" it has no escape in it and asks for two a's. An escape at
  // the end of a pattern, with nothing to protect, matches nothing.
  const test tests[] = {
      {"Économie générale", "éco%", {}, true},
      {"Économie générale", "%GÉN%", {}, true},
      {"Économie générale", "éco", {}, false},
      {"İstanbul tarihi", "is%", {}, true},
      {"Οδυσσεύς", "ΟΔΥΣΣΕΎΣ", {}, false},
      {"Οδυσσεύς", "ΟΔΥΣΣΕΎς", {}, true},
      {"µm Messtechnik", "μm%", {}, false},
      {"µm Messtechnik", "µM%", {}, true},
      {"aXbXc", "%x_", {}, true},
      {"aaab", "%a%ab", {}, true},
      {"abab", "%a%ab%b", {}, false},
      {"", "%%", {}, true},
      {"", "_", {}, false},
      {"Ä_pfel", "ä!_%", "!", true},
      {"Äxpfel", "ä!_%", "!", false},
      {"50% Ø", "50!% ø", "!", true},
      {"Ä_x", "!ä!_%", "!", true},
      {"a%b", "aa%b", "A", false},
      {"a%b", "aa%b", "a", true},
      {"a", "a!", "!", false},
  };
  for (const auto& [text, pattern, escape, matches] : tests) {
    EXPECT_EQ(is_like(text, pattern, escape), matches)
        << text.toStdString() << " " << pattern.toStdString() << " " << escape.toStdString();
  }
}

TEST_P(letter_case, an_escape_is_one_character) {
  // The connection itself is used because sqlcode and sqlerrtext of a failing statement are
  // wanted.
  sql::transaction& database = db.connection();
  for (const QString& escape : QStringList{"ab", "é!"}) {
    database.select_value("SELECT CASE WHEN 'a' LIKE 'a' ESCAPE " + sql::literal(escape) + " THEN 1 END");
    EXPECT_EQ(database.sqlcode, sql::error) << escape.toStdString();
  }
  // PostgreSQL takes an empty one for none, SQLite's own LIKE refuses it, and so does the program's.
  const scalar empty = database.select_value("SELECT CASE WHEN 'a_' LIKE 'a_' ESCAPE '' THEN 1 END");
  if (GetParam() == sql::engine::sqlite) {
    EXPECT_EQ(database.sqlcode, sql::error);
    EXPECT_THAT(database.sqlerrtext.toStdString(),
                testing::HasSubstr("ESCAPE expression must be a single character"));
    // A "%" that is the escape stands for no run, even at the end. PostgreSQL refuses such a pattern.
    EXPECT_EQ(db.value("SELECT CASE WHEN 'a' LIKE 'a%' ESCAPE '%' THEN 1 ELSE 0 END"), scalar(0));
  } else {
    EXPECT_EQ(empty, scalar(1));
  }
}

// Qt's tables and the server's C library may differ on rare letters. Every character is mapped alike.
TEST(letter_case_everywhere, both_engines_map_every_character_alike) {
  test_database server(sql::engine::postgresql);
  const QTemporaryDir folder;
  const QString file = folder.filePath("empty.db");
  sql::transaction embedded;
  // An empty file is enough, since upper and lower read no table.
  ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
  ASSERT_EQ(embedded.connect_file(file), sql::ok) << embedded.sqlerrtext.toStdString();

  constexpr char32_t last = 0x10FFFF;
  constexpr char32_t chunk = 0x4000;
  int differences = 0;
  // Starts at 1, as PostgreSQL text cannot hold the character 0. With 16384 code points at a time
  // the range takes 68 rounds.
  for (char32_t first = 1; first <= last; first += chunk) {
    std::u32string characters;
    for (char32_t character = first; character < first + chunk && character <= last; ++character) {
      // Surrogates are halves of UTF-16 pairs and no characters by themselves.
      if (!QChar::isSurrogate(character)) characters += character;
    }
    const QString text = QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size()));
    for (const char* function : {"upper", "lower"}) {
      const QString statement = QString("SELECT %1(?)").arg(function);
      const QList<uint> on_server = server.value(statement, {text}).to_string().toUcs4();
      const QList<uint> here = embedded.select_value(statement, {text}).to_string().toUcs4();
      // The results are compared by position, which also leads back to the character asked about.
      // One mapping to two characters would shift all that follow.
      ASSERT_EQ(on_server.size(), here.size()) << function;
      for (qsizetype at = 0; at < here.size(); ++at) {
        if (on_server[at] == here[at]) continue;
        ADD_FAILURE() << function << " of U+" << std::hex << uint(characters[at]) << ": U+" << on_server[at]
                      << " on the server, U+" << here[at] << " embedded";
        // The tenth difference ends the test, so that a wholly different table does not flood the
        // output.
        ASSERT_LT(++differences, 10);
      }
    }
  }
}

}  // namespace
