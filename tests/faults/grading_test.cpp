// Grading while the process dies, the server goes away, or a whole class does the same.
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <deque>

#include "fault_test.h"
#include "other_user.h"
#include "runtime/sql/text.h"
#include "tests/support/test_server.h"

namespace {

using ending = other_user::ending;
using testing::ElementsAre;

class killed_grading : public fault_test {};
ON_BOTH_ENGINES(killed_grading);

// PostgreSQL alone, because these tests stop its server or rely on its settings and views.
class grading_on_server : public fault_test {};
INSTANTIATE_TEST_SUITE_P(, grading_on_server, testing::Values(sql::engine::postgresql),
                         testing::PrintToStringParamName());

TEST_P(killed_grading, leaves_the_whole_attempt_or_none_and_no_lock) {
  add_exam(db, short_exam);
  int statement = 0;
  // Each round kills a new process one statement later, until a kill leaves something stored. A
  // grading that ends before its fatal statement gives graded instead, which fails the assertion,
  // so the loop cannot run on.
  while (stored_attempts(db) == no_attempt) {
    other_user victim(db.user, db.typed_password, ++statement);
    for (int pause = 0; pause < 2; ++pause) {
      ASSERT_TRUE(victim.await_pause()) << victim.report();
      victim.go_on();
    }
    ASSERT_EQ(victim.await_end(), ending::killed) << victim.report();
  }
  EXPECT_EQ(stored_attempts(db), one_attempt) << "killed at statement " << statement;
  // Three results, a note and the commit make five statements, so the first kill that may find
  // rows comes before the sixth.
  EXPECT_GT(statement, one_attempt.first + one_attempt.second + 1) << "Rows were stored before the commit";

  exam_driver exam(user);
  take_short_exam(exam);
  act::click(exam.start_page().cb_end);
  // One right answer of three is 33%, once for the killed user's attempt and once for this one,
  // which a lock left behind would have stopped.
  EXPECT_THAT(act::shown(exam.history(), "c_score"), ElementsAre("33%", "33%"));
}

TEST_P(grading_on_server, that_stops_is_reported_and_can_be_repeated_once_it_is_back) {
  constexpr int patience_ms = 10'000;
  const QString lost = "The connection to the database server was lost.";
  for (const char* step : {"INTO exam_question_note", "INTO exam_result", "COMMIT", "SELECT"}) {
    SCOPED_TRACE(step);
    start_afresh();
    add_exam(db, short_exam);
    exam_driver exam(user);
    take_short_exam(exam);
    const auto grade = [&] { return told_during([&] { act::click(exam.start_page().cb_end); }); };

    std::optional<test_server::outage> outage;
    QElapsedTimer clock;
    // Only the first match stops the server. Later statements pass through while the outage lasts,
    // so the second attempt below meets a server that is already gone.
    SQLCA->spy = [&](const QString& statement, const sql::arguments&) {
      if (outage || !statement.contains(step)) return;
      outage.emplace();
      clock.start();
    };
    for (int attempt = 0; attempt < 2; ++attempt) {
      const QStringList told = grade();
      EXPECT_TRUE(told.size() == 1 && told.first().endsWith(lost)) << told.join(" | ").toStdString();
    }
    // The outage is emptied below, so a spy still in place would stop the server again at the next
    // matching statement.
    SQLCA->spy = nullptr;
    ASSERT_TRUE(outage);
    EXPECT_LT(clock.elapsed(), patience_ms);

    outage.reset();
    test_server::connect(db.connection(), "examora_test");
    // At SELECT the commit is already through, so the attempt is stored although the user was told
    // of a lost connection. Grading again must then add no second one.
    EXPECT_EQ(stored_attempts(db), QString(step) == "SELECT" ? one_attempt : no_attempt);
    grade();
    EXPECT_EQ(stored_attempts(db), one_attempt);
    EXPECT_EQ(exam.verdict(), "FAILED");
  }
}

// While it lives, a commit on the server waits for a standby that does not exist.
class missing_standby {
 public:
  missing_standby() { name_standby("nowhere"); }
  ~missing_standby() { name_standby(""); }

 private:
  // A function of its own, as the ASSERT macros return from where they stand, which a constructor
  // or destructor does not allow.
  void name_standby(const QString& names) {
    test_server::connect(server_);
    // PostgreSQL refuses ALTER SYSTEM inside a transaction block.
    ASSERT_EQ(server_.execute_alone("ALTER SYSTEM SET synchronous_standby_names = " + sql::literal(names)),
              0);
    ASSERT_EQ(server_.execute_alone("SELECT pg_reload_conf()"), 0);
    const QDeadlineTimer patience(5000);
    // The reload only signals the server's processes, so the new value may show a little later.
    while (server_.select_value("SHOW synchronous_standby_names").to_string() != names) {
      ASSERT_FALSE(patience.hasExpired());
      QThread::msleep(20);
    }
  }

  sql::transaction server_;
};

// The server commits, but its answer never reaches the program, which is cut off while the server waits.
TEST_P(grading_on_server, whose_commit_is_stored_but_unanswered_counts_as_saved) {
  add_exam(db, short_exam);
  exam_driver exam(user);
  take_short_exam(exam);

  QStringList told;
  QProcess cutter;
  {
    const missing_standby standby;
    cutter.setProcessEnvironment(test_server::client_environment());
    // Looks up to 200 times, 0.05 seconds apart, for a backend that waits for the standby, and
    // ends it. By then the commit is on the server's own disk. Success needs a count of exactly 1.
    cutter.start(
        "bash",
        {"-c",
         "for try in $(seq 200); do sleep 0.05; psql -Atc \"SELECT count(pg_terminate_backend(pid)) "
         "FROM pg_stat_activity WHERE wait_event = 'SyncRep'\" | grep -qx 1 && exit 0; done; exit 1"});
    ASSERT_TRUE(cutter.waitForStarted());
    told = told_during([&] { act::click(exam.start_page().cb_end); });
    // waitForFinished gives false for a process that has already ended, hence the look at its
    // state first.
    ASSERT_TRUE(cutter.state() == QProcess::NotRunning || cutter.waitForFinished());
  }
  EXPECT_EQ(cutter.exitCode(), 0) << "The commit did not wait";
  EXPECT_THAT(told, ElementsAre("To start a new exam, click on the 'Clear' button then the 'Open' button."));
  EXPECT_EQ(stored_attempts(db), one_attempt);
  EXPECT_EQ(exam.verdict(), "FAILED");
}

TEST_P(grading_on_server, by_a_whole_class_at_once_stores_every_attempt_under_its_own_id) {
  constexpr int class_size = 30;
  add_exam(db, short_exam);
  // A deque, as its elements stay in place while it grows, and a QProcess can be neither copied
  // nor moved.
  std::deque<other_user> students;
  for (int number = 1; number <= class_size; ++number) {
    const QString name = QString("student%1").arg(number);
    db.add_login(name, name);
    db.execute("INSERT INTO security_groupings VALUES ('students', ?)", {name});
    students.emplace_back(name, name);
  }
  // Nobody goes on until all have paused, so the exams start together and, in the second round, so
  // do the gradings.
  for (int pause = 0; pause < 2; ++pause) {
    for (other_user& each : students) ASSERT_TRUE(each.await_pause()) << each.report();
    for (other_user& each : students) each.go_on();
  }
  for (other_user& each : students) EXPECT_EQ(each.await_end(), ending::graded) << each.report();

  EXPECT_THAT(db.rows("SELECT count(DISTINCT exam_result_id), count(DISTINCT user_name) FROM exam_result"),
              ElementsAre(sql::row{class_size, class_size}));
  // The answers "+-" leave the third question open, which counts as wrong: YNN. The join gives
  // null where a question has no note, and count skips nulls, so 1 means that the note sits under
  // its own attempt and user.
  EXPECT_EQ(db.rows("SELECT string_agg(user_correct, '' ORDER BY exam_question_no), count(exam_note) "
                    "FROM exam_result "
                    "LEFT JOIN exam_question_note USING (exam_result_id, exam_question_no, user_name) "
                    "GROUP BY exam_result_id, user_name"),
            std::vector(class_size, sql::row{"YNN", 1}));
}

}  // namespace
