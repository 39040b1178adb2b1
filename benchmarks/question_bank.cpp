// Reading, saving, paging through and importing many questions, all in the question bank.
#include "bare_database.h"
#include "benchmark.h"

namespace {

constexpr int many = 100'000;

class bank : public benchmark {
 protected:
  // The rows go straight into the tables, so a sheet has to be opened after this to show them.
  void fill() {
    sample::replace(db, sample::questions(many));
    sample::replace(db, sample::answers(many));
  }

  // The mean time of a page. At the end of the list it goes on from the top.
  double time_pages(u_dw& list, int pages) {
    // The key press below names no target, so the list has to be in front and hold the focus.
    bring_to_front(list);
    list.setFocus();
    double total = 0;
    for (int page = 0; page < pages; ++page) {
      // The short list needs this: with 25 rows to a page, its 200 rows are through after about 8
      // pages. The jump itself is not timed.
      if (list.getrow() == list.rowcount()) list.scrolltorow(1);
      const int before = list.getrow();
      total += bench::time_until_painted(*list.viewport(), [] { act::press(Qt::Key_PageDown); });
      // A key press that moved nothing would otherwise pass for a very fast page.
      EXPECT_GT(list.getrow(), before);
    }
    return total / pages;
  }

  // Writing the files, emptying the tables and opening the sheet stay outside the clock. It covers
  // both imports and the saving of the questions between them. The counts show that nothing was
  // lost: 2,000 questions must come with 8,000 answers.
  double time_import(int questions) {
    const QString question_file = file_of(sample::questions(questions));
    const QString answer_file = file_of(sample::answers(questions));
    for (const char* table : {"question", "answer"}) sample::clear(db, table);
    u_tab_load_exam& tab = open_empty_bank();
    const double time = bench::time_of([&] {
      import(question_file);
      act::menu("Save");
      import_answers(tab, answer_file);
    });
    close_sheet();
    EXPECT_EQ(std::pair(db.count("question"), db.count("answer")), std::pair(questions, 4 * questions));
    return time;
  }

  // Call it with the question table empty, since the message that it announces belongs to a
  // retrieval without rows.
  u_tab_load_exam& open_empty_bank() {
    user.expect_message("No rows retrieved.");
    return open_bank();
  }
};
ON_EMBEDDED_ENGINE(bank);

// A fixture of its own, because engines are chosen per fixture: saving has a limit for each
// engine, the tests of `bank` have just one.
class saving : public bank {};
ON_BOTH_ENGINES(saving);

TEST_P(bank, retrieve) {
  fill();
  u_dw& list = open_bank().dw_enquiry_list;
  bare_database bare(db);
  bare_database::rows kept;
  const auto retrieve = [&] {
    EXPECT_EQ(list.retrieve(), many);
    settle();
  };
  const auto loop = [&] {
    kept = bare.select(list.getsqlselect());
    EXPECT_EQ(kept.size(), many);
  };
  // Drops the rows of both sides before the measuring starts. If the last round's rows were still
  // there, `memory_kept_by` would see them replaced and report next to nothing.
  const auto from_empty = [&](auto measure, auto work) {
    // `measure` and `work` are copied, as these parameters are gone by the time `compare` calls
    // the trial.
    return [&, measure, work] {
      list.reset();
      kept = bare_database::rows();
      settle();
      return measure(work);
    };
  };
  bench::compare({.name = "retrieve", .limit = 1.3, .rounds = 15}, from_empty(bench::time_of, retrieve),
                 from_empty(bench::time_of, loop));
  bench::compare({.name = "memory", .limit = 1.3, .rounds = 3, .unit = "MB"},
                 from_empty(bench::memory_kept_by, retrieve), from_empty(bench::memory_kept_by, loop));
}

TEST_P(saving, save) {
  const sample::table questions = sample::questions(many);
  const QString path = file_of(questions);
  bare_database bare(db);
  // Only the menu command is timed. Each round empties the table and imports the same file again,
  // so that every row is new to the database.
  const auto save = [&] {
    sample::clear(db, "question");
    open_empty_bank();
    import(path);
    const double time = bench::time_of([] { act::menu("Save"); });
    close_sheet();
    EXPECT_EQ(db.count("question"), many);
    return time;
  };
  const auto insert = [&] {
    sample::clear(db, "question");
    return bare.time_inserts(questions);
  };
  // The limit is a share of the time for bare inserts: up to one and a half times as long on
  // SQLite, but at most a quarter of it on the server.
  bench::compare(db.engine() == sql::engine::sqlite
                     ? bench::comparison{.name = "save_embedded", .limit = 1.5, .rounds = 7}
                     : bench::comparison{.name = "save_server", .limit = 0.25, .rounds = 3},
                 save, insert);
}

// The rounds together go through the long list once.
TEST_P(bank, scroll) {
  constexpr int rounds = 41;
  fill();
  u_dw& long_list = open_bank().dw_enquiry_list;
  u_tab_load_exam& other = open_bank();
  // Set on the second sheet alone, so the first keeps the full list. Every 500th of 100,000
  // questions makes the 200 rows checked below.
  other.dw_arg.setitem(1, "category_id", sample::rare_category);
  act::menu("Open");
  u_dw& short_list = other.dw_enquiry_list;
  ASSERT_EQ(std::pair(long_list.rowcount(), short_list.rowcount()), std::pair(many, 200));

  // With rows 1 to 26 in view the difference is 25, so 100,000 / 25 / 41 gives 97 pages a round.
  // All 41 rounds then cover 99,425 rows, just short of the end.
  const int pages = many / (short_list.lastrowonpage() - short_list.firstrowonpage()) / rounds;
  bench::compare(
      {.name = "scroll", .limit = 1.3, .rounds = rounds}, [&] { return time_pages(long_list, pages); },
      [&] { return time_pages(short_list, pages); });
}

TEST_P(bank, import) {
  // Ten times the rows may take twelve times as long. Time that grew with the square of the count
  // would give a ratio near 100.
  bench::compare(
      {.name = "import", .limit = 12, .rounds = 7}, [&] { return time_import(20'000); },
      [&] { return time_import(2'000); });
}

}  // namespace
