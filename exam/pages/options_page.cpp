/*
 * Edits the options of one exam and applies their side effects to the attempt and its clock.
 * itemchanged judges each entry first and passes accepted ones on to the clock or the tab, while
 * itemerror words the message for a refused one. The buttons save the form or apply a preset. A
 * save runs through validation, key generation and a final notice to the tab.
 */
#include "exam/pages/options_page.h"

#include <algorithm>

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "exam/engine/u_tab_exam.h"
#include "exam/pages/page_style.h"
#include "foundation/windows/w_master.h"
#include "runtime/data/formats.h"
#include "runtime/ui/units.h"

namespace exam_engine {
namespace {

// These options shape the question set of an attempt, so itemchanged refuses them once the attempt
// has started.
bool is_fixed_by_attempt(const QString& column) {
  return column == "total_questions" || column == "random_questions" || column == "random_answers";
}

bool confirm(const QString& title, const QString& question) {
  return messagebox(title, question, box_icon::information, box_buttons::ok_cancel) == reply::ok;
}

}  // namespace

options_form::options_form(QWidget* parent, u_tab_exam& tab) : u_dw(parent, {}, d_mt_exam_detail), tab_(tab) {
  ib_rmbmenu = false;
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void options_form::of_start_new() {
  reset();
  // A freshly inserted row without entries would not count as modified, and the save would pass it
  // over.
  setitemstatus(insertrow(), dw::row_status::newmodified);
  of_show_no_questions();
}

void options_form::of_show_questions(int to_ask, int available) {
  // Setting the item marks the row as changed, so the status is put back at once. That is right
  // only if nothing was pending; otherwise the user's own edits would lose their mark and not be
  // saved.
  if (!has_pending_changes()) {
    setitem(1, "total_questions", to_ask);
    setitemstatus(1, dw::row_status::notmodified);
  }
  modify("t_available_questions").content = " from " + QString::number(available);
}

void options_form::of_show_no_questions() { modify("t_available_questions").content.clear(); }

int options_form::itemchanged(int, const QString& column, const scalar& data) {
  if (is_fixed_by_attempt(column) && tab_.of_getattempt().ib_exam_started) return refuse;
  // With 40 questions available, 41 is refused and 40 is accepted.
  if (column == "total_questions" && data.to_int() > tab_.of_questions_available()) return refuse;

  exam_clock& clock = tab_.tabpage_start.clock;
  if (column == "timer_type") clock.of_change_type(data.to_string(), read_options(*this).il_countdown_start);
  // Switching the timer off also stops the clock and clears its count.
  if (column == "timer" && data != "Y") clock.of_reset();
  if (column == "random_questions") tab_.of_set_random_questions(data == "Y");
  if (column == "random_answers") tab_.of_set_random_answers(data == "Y");
  return allow;
}

int options_form::itemerror(int, const QString& column, const QString& text) {
  if (!is_fixed_by_attempt(column)) return allow;
  // The text is set in the form's own layout just before the message is needed, because the reason
  // for a refusal depends on the state of the attempt.
  QString& message = modify().columns[dw::column_index(dataobject(), column)].validationmsg;
  if (tab_.of_getattempt().ib_exam_started) {
    message = "This option can not be changed after exam has started.";
  } else {
    // With 40 questions available, "60" is a number and gets the message about the limit. "abc"
    // does not parse, so the text is left empty.
    message = dw::parse_entry(text, dw::number) ? "Value can not exceed total questions available." : "";
  }
  return allow;
}

void options_form::buttonclicked(int, const QString& name) {
  if (name == "cb_save") {
    if (confirm("Save", "Save the current settings as your default options."))
      of_getparentwindow()->pfc_save();
  } else if (name == "cb_learn") {
    const QString question =
        "Set your options back to their default state, setting the options in a pre-defined mode for "
        "studying.";
    if (of_confirm_preset("Learn Mode", question)) tab_.of_set_exam_defaults();
  } else if (name == "cb_exam") {
    const QString question = "This will set your options to a pre-defined mode similar to Exam conditions.";
    if (of_confirm_preset("Exam Mode", question)) tab_.of_set_exam_mode();
  }
}

bool options_form::of_confirm_preset(const QString& title, const QString& question) const {
  // Presets also change options that are fixed during an attempt, so a started one gets a message
  // in place of the question.
  if (!tab_.of_getattempt().ib_exam_started) return confirm(title, question);
  messagebox(title, "This option can not be set once an exam has been started!");
  return false;
}

int options_form::pfc_validation() {
  if (const int result = u_dw::pfc_validation(); result != success) return result;
  // The name check below reads row 1, so an empty form has to fail before it.
  if (rowcount() == 0) return failure;
  if (getitem(1, "exam_name").to_string().isEmpty()) {
    messagebox("Exam Name", "The exam name is mandatory.");
    of_focusitem(1, "exam_name");
    return failure;
  }
  return success;
}

// A new exam gets its exam_id here, before the update writes the row.
int options_form::pfc_preupdate() { return gnv_app->of_generate_keys("exam_id", *this, "exam_id"); }

int options_form::pfc_postupdate() {
  tab_.of_exam_saved();
  return success;
}

options_page::options_page(u_tab_exam& tab)
    : tabpage(tab, "Exam Options", false), dw_exam_detail(this, tab) {}

// The form has a size of its own. It stands in the middle of a wider page, and scrolls in a narrower one.
void options_page::resizeEvent(QResizeEvent*) {
  const box page = ui::place_of(this);
  const int width = std::min(page_inner_width, page.width - 2 * page_margin);
  // On a page 5000 wide the form is 4110 wide and starts at 445. On one of 3000 it is 2928 wide
  // and starts at the margin, 36.
  ui::place(&dw_exam_detail, {(page.width - width) / 2, page_margin, width, page.height - 2 * page_margin});
}

}  // namespace exam_engine
