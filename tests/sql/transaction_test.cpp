/*
 * Runs sql::transaction against real databases and checks how values travel through statements,
 * which codes an outcome leaves behind, and what commit, rollback, locks and a lost server do to
 * pending work. The fixture runs its tests on both engines with one connected transaction. Changes
 * are made through that transaction, while db looks at the same tables from outside it and so
 * tells stored work from pending work. The tests at the end concern a single engine or no database
 * at all, and set up what they need themselves.
 */
#include "runtime/sql/transaction.h"

#include <gmock/gmock.h>

#include <QElapsedTimer>
#include <QFile>

#include "tests/support/test_database.h"
#include "tests/support/test_server.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const QString add_parameter = "INSERT INTO system_parameters (parameter, value) VALUES (?, ?)";
const QString read_parameter = "SELECT value FROM system_parameters WHERE parameter = ?";
const QString read_counter = "SELECT key_value FROM key_sequence WHERE key_name = 'result_id'";
const QString raise_counter =
    "UPDATE key_sequence SET key_value = key_value + 1 WHERE key_name = 'result_id'";

// The ids run from first_id to first_id + count - 1, so categories(998, 3) gives 998, 999 and
// 1000. The "?" marks these rows for counting later, and short_desc repeats the id to show whether
// the values of a row stayed together.
std::vector<sql::row> categories(int first_id, int count) {
  std::vector<sql::row> rows;
  for (int id = first_id; id < first_id + count; ++id) rows.push_back({id, QString::number(id), "?"});
  return rows;
}

class transactions : public testing::TestWithParam<sql::engine> {
 protected:
  transactions() { db.connect(tr); }

  int insert_categories(const std::vector<sql::row>& rows) {
    return tr.insert_rows("category", {"category_id", "short_desc", "category_desc"}, rows);
  }

  // Declared before tr, so it is built first and destroyed last: the constructor body can connect
  // through it, and tr never outlives it.
  test_database db{GetParam()};
  sql::transaction tr;
};

ON_BOTH_ENGINES(transactions);

// Texts that the drivers may mangle, whether they take them as values of their own or inside a larger one.
std::vector<scalar> awkward_texts() {
  // The null scalar stands beside two empty texts because drivers easily confuse them. The others
  // hold quotes, backslashes, parameter marks and ODBC escapes that must not be interpreted, and
  // "007", which must not turn into a number.
  std::vector<scalar> texts{scalar(),
                            "",
                            QString(),
                            " ",
                            " padded  ",
                            "it's \"so\"; -- ? :x {d} $1",
                            "a\\b\\",
                            "\\'",
                            "one\ntwo\r\nthree\r\t",
                            "\x01\x1f\x7f",
                            "\uFEFFmarked \uFEFF \uFFFE \uFFFF \uFDEC\uFDEF",
                            "007",
                            "Größe ＡＢ 漢字 😀"};
  // The drivers read long texts in pieces, which may end inside a character.
  for (const int length : {127, 255, 256, 4095, 8190, 32767, 65535, 300000}) {
    // An emoji takes two UTF-16 units. In the second text a cut after an odd number of units
    // splits a character, and in the third, shifted by one x, a cut after an even number does.
    // Between them they cover a piece ending at either kind of place.
    texts.emplace_back(QString(length, u'x'));
    texts.emplace_back(QString("😀").repeated(length / 2));
    texts.emplace_back("x" + QString("😀").repeated(length / 2));
  }
  return texts;
}

TEST_P(transactions, texts_come_back_unchanged) {
  const std::vector<scalar> texts = awkward_texts();
  for (int id = 0; const scalar& text : texts) {
    ASSERT_EQ(tr.execute("INSERT INTO exam_question_note VALUES (?, 1, 1, 'u', ?, ?)",
                         {++id, QDateTime::currentDateTime(), text}),
              sql::ok);
    const scalar back =
        tr.select_value("SELECT exam_note FROM exam_question_note WHERE exam_result_id = ?", {id});
    // Compared with == inside EXPECT_TRUE so that a failure prints the two sizes instead of texts
    // of up to 300000 characters.
    EXPECT_TRUE(back == text) << "text " << id << " of " << text.to_string().size() << ", back "
                              << back.to_string().size();
    // The second round takes the text through another column, and only where it is not null and
    // has at most 255 units.
    if (text.is_null() || text.to_string().size() > 255) continue;
    tr.execute("UPDATE exam SET exam_name = ?", {text});
    EXPECT_EQ(tr.select_value("SELECT exam_name FROM exam"), text);
  }
}

TEST_P(transactions, numbers_and_times_keep_their_values) {
  const QDateTime moment({2024, 3, 31}, {14, 5, 9});
  tr.execute("INSERT INTO exam_question_note VALUES (?, ?, ?, 'u', ?, NULL)",
             {2147483647, -2147483647, 3.0, moment});
  tr.execute("UPDATE exam SET timer_value = ?, passing_score = ?", {QTime(1, 2, 3), std::nullopt});
  // The bounds are dates without a time, and the upper one is excluded. A note of 14:05:09 on 31
  // March is found because it lies before the start of 1 April; an inclusive comparison with 31
  // March alone would miss it.
  const auto note = tr.select("SELECT * FROM exam_question_note WHERE exam_date >= ? AND exam_date < ?",
                              {moment.date(), moment.date().addDays(1)});
  ASSERT_TRUE(note);
  EXPECT_THAT(std::span(*note).first(3), ElementsAre(2147483647, -2147483647, 3));
  EXPECT_EQ(note->at(4).as_datetime(), moment);
  EXPECT_EQ(tr.select_value("SELECT CAST(exam_date AS text) FROM exam_question_note"), "2024-03-31 14:05:09");
  EXPECT_EQ(tr.select_value("SELECT timer_value FROM exam").as_time(), QTime(1, 2, 3));
  EXPECT_THAT(*tr.select("SELECT passing_score FROM exam"), ElementsAre(scalar()));
  // Computed columns have no declared type to guide the conversion. Ids 1 and 2 give a count of 2,
  // a sum of 3, an average of 1.5 and 2 * 0.5 = 1, and the comparison must come back as 1 on both
  // engines.
  EXPECT_THAT(*tr.select("SELECT count(*), sum(category_id), avg(category_id), 1 = 1, max(category_id) * 0.5 "
                         "FROM category WHERE category_id <= 2"),
              ElementsAre(2, 3, 1.5, 1, 1));
}

TEST_P(transactions, marks_work_wherever_a_value_may_stand) {
  db.execute(add_parameter, {"C:\\Path_1", "Text"});
  // Taken together the cases fix the rules of comparison: parameter ignores case under = and IN,
  // value respects it under =, and LIKE ignores it for both. A backslash in a pattern is an
  // ordinary character. With ESCAPE '!', "!_" means a real underscore, so "c:\pat!__1" wants one
  // where the stored text has an h, and fails.
  const struct {
    QString condition;
    sql::arguments values;
    bool holds;
  } cases[] = {
      {"? IS NULL", {scalar()}, true},
      {"? IS NULL", {""}, false},
      {"? = '%'", {"%"}, true},
      {"1-? = 2", {-1}, true},
      {"? > 2147483647", {5000000000LL}, true},
      {"parameter = ?", {"c:\\PATH_1"}, true},
      {"parameter IN (?, ?)", {"x", "c:\\PATH_1"}, true},
      {"value = ?", {"text"}, false},
      {"value LIKE ?", {"tEX%"}, true},
      {"parameter LIKE ?", {"c:\\p%"}, true},
      {"parameter NOT LIKE ?", {"c:\\%"}, false},
      {"(parameter like '%' || ? || '%') AND 'like' = ?", {"\\path", "like"}, true},
      {"upper(parameter) LIKE upper('c:\\%') AND value LIKE 'it''s' || value", {}, false},
      {"parameter LIKE ? ESCAPE '!'", {"c:\\path!_1"}, true},
      {"parameter LIKE ? ESCAPE '!'", {"c:\\pat!__1"}, false},
      {"CASE WHEN value = ? THEN ? END = 7", {"Text", 7}, true},
  };
  for (const auto& [condition, values, holds] : cases) {
    // The fixed first condition narrows the search to the row stored above, so finding a row or
    // not depends on the tested condition alone.
    tr.select("SELECT 1 FROM system_parameters WHERE value = 'Text' AND " + condition, values);
    EXPECT_EQ(tr.sqlcode, holds ? sql::ok : sql::not_found)
        << (condition + ": " + tr.sqlerrtext).toStdString();
  }
  // In a bare select list nothing but the value itself tells the type of a mark. The empty text
  // and the null must still come back as different values.
  const sql::row listed{1, -2.5, "a", "", scalar()};
  EXPECT_EQ(tr.select("SELECT ?, ?, ?, ?, ?", listed), listed);
}

TEST_P(transactions, outcomes_have_their_codes) {
  EXPECT_EQ(tr.execute("UPDATE category SET short_desc = 'x' WHERE category_id <= ?", {2}), sql::ok);
  EXPECT_EQ(tr.sqlnrows, 2);
  // A statement that runs but changes no row ends in not_found, not ok. The leading blank and the
  // small letters must not keep it from being recognised as a change.
  EXPECT_EQ(tr.execute(" delete FROM category WHERE category_id = 0"), sql::not_found);
  EXPECT_FALSE(tr.select(read_parameter, {"none"}));
  EXPECT_EQ(tr.sqlcode, sql::not_found);
  // select wants a single row, so a table with several is an error and yields nothing.
  EXPECT_FALSE(tr.select("SELECT * FROM category"));
  EXPECT_EQ(tr.sqlcode, sql::error);
  EXPECT_EQ(tr.execute(add_parameter, {"first", "1"}), sql::ok);
  EXPECT_EQ(tr.execute(add_parameter, {"second"}), sql::error);
  // A null key also breaks a constraint, but must not be mistaken for a duplicate, which callers
  // can tell by sqldbcode.
  EXPECT_EQ(tr.execute(add_parameter, {scalar(), ""}), sql::error);
  EXPECT_NE(tr.sqldbcode, sql::duplicate_key);

  EXPECT_EQ(tr.execute(add_parameter, {"COMPANY", ""}), sql::error);
  // A caller may roll back before it reports what went wrong, so a successful rollback has to
  // leave sqldbcode and sqlerrtext of the failed statement in place.
  EXPECT_EQ(tr.rollback(), sql::ok);
  EXPECT_EQ(tr.sqldbcode, sql::duplicate_key);
  EXPECT_THAT(tr.sqlerrtext.toStdString(), HasSubstr("system_parameters"));
}

TEST_P(transactions, only_a_commit_stores_and_a_failed_statement_spoils_nothing) {
  tr.select(read_counter);
  EXPECT_FALSE(tr.in_transaction());
  tr.execute(add_parameter, {"undone", "1"});
  tr.rollback();
  tr.execute(add_parameter, {"before", "1"});
  // PostgreSQL by itself refuses all further statements of a transaction once one has failed. Here
  // both a duplicate key and an unknown table must leave "before" intact and let "after" join the
  // same transaction.
  EXPECT_EQ(tr.execute(add_parameter, {"before", "1"}), sql::error);
  EXPECT_EQ(tr.query("SELECT nothing FROM nowhere", {}, [](sql::row&&) {}), sql::error);
  tr.execute(add_parameter, {"after", "1"});
  EXPECT_EQ(db.count("system_parameters", "value = '1'"), 0);
  EXPECT_EQ(tr.commit(), sql::ok);
  tr.execute(add_parameter, {"abandoned", "1"});
  // Disconnecting with work pending drops that work, so "abandoned" is missing from the rows
  // below.
  tr.disconnect();
  EXPECT_THAT(db.rows("SELECT parameter FROM system_parameters WHERE value = '1' ORDER BY 1"),
              ElementsAre(sql::row{"after"}, sql::row{"before"}));
  EXPECT_EQ(tr.execute(raise_counter), sql::error);
}

TEST_P(transactions, a_locking_read_makes_writers_wait_and_then_fail) {
  sql::transaction other;
  db.connect(other);
  ASSERT_TRUE(tr.select_for_update(read_counter));
  // The lock holds back writers only: a plain read by the other transaction still gets the value
  // at once.
  EXPECT_EQ(other.select_value(read_counter), 1);
  QElapsedTimer waited;
  waited.start();
  EXPECT_EQ(other.execute(raise_counter), sql::error);
  EXPECT_GT(waited.elapsed(), 1000);
  // The statement that failed was the first of its transaction, so none may stay open; otherwise
  // the retry after tr.commit() would start inside a stale one.
  EXPECT_FALSE(other.in_transaction());

  tr.commit();
  EXPECT_EQ(other.execute(raise_counter), sql::ok);
  other.commit();
  EXPECT_EQ(tr.select_value(read_counter), 2);
}

TEST_P(transactions, inserted_rows_keep_their_values) {
  const std::vector<scalar> texts = awkward_texts();
  const QDateTime moment({2024, 3, 31}, {14, 5, 9});
  std::vector<sql::row> rows;
  for (int id = 1; const scalar& text : texts) {
    // Neighbouring rows differ as much as the columns allow: id 1 gets -2147483647 and a null
    // text, id 2 gets 2147483647 and an empty one. A value or length carried over from the row
    // before would show.
    rows.push_back({id, id % 2 == 0 ? 2147483647 : -2147483647, id, "u", moment.addSecs(id), text});
    ++id;
  }
  ASSERT_EQ(
      tr.insert_rows("exam_question_note",
                     {"exam_result_id", "exam_id", "exam_question_no", "user_name", "exam_date", "exam_note"},
                     rows),
      sql::ok)
      << tr.sqlerrtext.toStdString();
  EXPECT_EQ(tr.sqlnrows, std::ssize(rows));
  std::vector<sql::row> back;
  tr.query("SELECT * FROM exam_question_note ORDER BY exam_result_id", {},
           [&](sql::row&& found) { back.push_back(std::move(found)); });
  // An ASSERT, because the loop below indexes back by the positions of rows and would run past its
  // end if rows were missing.
  ASSERT_EQ(back.size(), rows.size());
  for (std::size_t index = 0; index < rows.size(); ++index) {
    SCOPED_TRACE(index + 1);
    EXPECT_THAT(std::span(back[index]).first(4),
                ElementsAre(rows[index][0], rows[index][1], rows[index][2], "u"));
    EXPECT_EQ(back[index][4].as_datetime(), rows[index][4].as_datetime());
    EXPECT_TRUE(back[index][5] == rows[index][5]) << "a text of " << rows[index][5].to_string().size();
  }
}

TEST_P(transactions, many_rows_are_inserted_all_or_none) {
  EXPECT_EQ(insert_categories(categories(1000, 1001)), sql::ok);
  EXPECT_EQ(tr.sqlnrows, 1001);
  // These ids run from 100 to 1000, and only the last collides with the rows already there. The
  // 900 good rows ahead of it must vanish with it.
  EXPECT_EQ(insert_categories(categories(100, 901)), sql::error);
  EXPECT_EQ(tr.sqldbcode, sql::duplicate_key);
  EXPECT_EQ(insert_categories(categories(998, 3)), sql::error);
  EXPECT_EQ(insert_categories({{50, "too few values"}}), sql::error);
  // The failed calls undo their own rows and nothing else, so the commit still stores the first
  // 1001.
  EXPECT_EQ(tr.commit(), sql::ok);
  EXPECT_EQ(db.count("category", "category_desc = '?'"), 1001);
  EXPECT_EQ(db.count("category", "short_desc = CAST(category_id AS text) AND category_id >= 1000"), 1001);
}

TEST_P(transactions, a_statement_may_run_again_while_its_rows_are_read) {
  const QString children = "SELECT menu_id FROM security_template WHERE parent_id = ?";
  int seen = 0;
  // The function runs the same statement again for each row while the outer query is still handing
  // out its rows, with the row itself as the arguments. If the runs shared one result, the
  // remaining siblings would be lost and seen would fall short. It is a std::function because the
  // lambda has to name itself.
  const std::function<void(sql::row&&)> descend = [&](sql::row&& parent) {
    ++seen;
    tr.query(children, parent, descend);
  };
  EXPECT_EQ(tr.query(children, {0}, descend), sql::ok);
  EXPECT_EQ(seen, db.count("security_template"));
}

TEST_P(transactions, the_spy_sees_and_the_veto_stops_statements) {
  QStringList seen;
  tr.spy = [&](const QString& statement, const sql::arguments&) { seen << statement; };
  // Returning true stops the statement. The spy is told of it all the same, which is why "COMMIT"
  // appears in the list although it never took effect.
  tr.veto = [](const QString& statement) { return statement == "COMMIT"; };
  tr.execute(raise_counter);
  EXPECT_EQ(tr.commit(), sql::error);
  tr.rollback();
  EXPECT_THAT(seen, ElementsAre(raise_counter, "COMMIT", "ROLLBACK"));
  EXPECT_EQ(tr.select_value(read_counter), 1);
}

TEST(embedded_database, is_not_created_by_connecting) {
  sql::transaction tr;
  EXPECT_EQ(tr.connect(sql::embedded_source, "dravo", "kelp"), sql::error);
  // A missing database file is a failure to connect, not a rejected user or password, and
  // refused() keeps the two apart.
  EXPECT_FALSE(tr.refused());
  EXPECT_FALSE(QFile::exists(sql::embedded_database_file()));
}

TEST(embedded_database, commits_nothing_of_a_transaction_that_it_gave_up) {
  test_database db(sql::engine::sqlite);
  sql::transaction tr;
  db.connect(tr);
  tr.execute(add_parameter, {"before", "1"});
  // OR ROLLBACK makes SQLite end the whole transaction on the conflict, so "before" is gone
  // without a call to rollback. The commit must then fail instead of storing "after" on its own.
  EXPECT_EQ(tr.execute("INSERT OR ROLLBACK INTO system_parameters VALUES ('before', '1')"), sql::error);
  tr.execute(add_parameter, {"after", "1"});
  EXPECT_EQ(tr.commit(), sql::error);
  tr.rollback();
  EXPECT_EQ(db.count("system_parameters", "value = '1'"), 0);
}

TEST(server, that_goes_away_is_reported) {
  test_database db(sql::engine::postgresql);
  sql::transaction writer, reader;
  db.connect(writer);
  db.connect(reader);
  writer.execute(raise_counter);
  {
    // The server is away as long as this object lives; the closing brace brings it back.
    const test_server::outage outage;
    EXPECT_EQ(writer.commit(), sql::error);
    writer.rollback();
    EXPECT_FALSE(reader.select(read_counter));
    EXPECT_EQ(writer.execute(raise_counter), sql::error);
    for (const auto* lost : {&writer, &reader}) {
      EXPECT_EQ(lost->sqlerrtext, "The connection to the database server was lost.");
    }
    EXPECT_EQ(reader.connect(db.source(), db.user, db.password()), sql::error);
    EXPECT_FALSE(reader.refused());
    EXPECT_THAT(reader.sqlerrtext.toStdString(), HasSubstr("127.0.0.1"));
  }
  // No connect call is needed: after its rollback the writer finds the returned server by itself,
  // and the raise it lost has left the counter at 1.
  EXPECT_EQ(writer.select_value(read_counter), 1);
}

TEST(server, whose_name_means_nothing_is_told_in_a_whole_sentence) {
  sql::transaction tr;
  // Names under .invalid are reserved never to resolve, so this fails on any network.
  EXPECT_EQ(tr.connect_server({"nosuchhost.invalid", 5432, "examora"}, "examora", "kälp"), sql::error);
  EXPECT_THAT(tr.sqlerrtext.toStdString(),
              testing::AllOf(testing::StartsWith("Could not translate host name \"nosuchhost.invalid\""),
                             testing::EndsWith(".")));
}

TEST(server, that_comes_back_gets_no_part_of_the_transaction_it_lost) {
  test_database db(sql::engine::postgresql);
  sql::transaction writer;
  db.connect(writer);
  writer.execute(raise_counter);
  {
    const test_server::outage outage;
  }
  // The server is back already, yet the writer has to refuse statements until it is rolled back.
  // Otherwise the second half of a lost transaction could be stored alone. Two attempts show that
  // the first refusal does not clear the state.
  for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(writer.execute(raise_counter), sql::error);
  EXPECT_EQ(writer.commit(), sql::error);
  writer.rollback();
  EXPECT_EQ(writer.execute(raise_counter), sql::ok);
  EXPECT_EQ(writer.commit(), sql::ok);
  // One raise out of four took effect, so the counter goes from 1 to 2.
  EXPECT_EQ(writer.select_value(read_counter), 2);
}

}  // namespace
