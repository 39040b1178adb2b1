/*
 * Describes the form on which an exam's settings are edited, and the query and table behind it.
 * Every position comes from a group's corner and a line number within the group, through
 * `line_top` and the helpers built on it. `form_objects` makes the list of objects once, and the
 * definition at the end joins it to the columns. Fields that do not apply are locked by
 * expressions on the row, so they follow its values without further code.
 */
#include "exam/pages/options_page.h"
#include "exam/pages/page_style.h"

namespace exam_engine {
namespace {

using namespace dw;

// Two rows of two groups. In each, captions end and fields begin on one vertical line.
constexpr int group_width = 2020;
constexpr int left = 0;
// The right groups start 60 after the left ones end, at 2020. The lower ones start 40 below the
// upper ones, which end at 160 + 560 = 720.
constexpr int right = 2080;
constexpr int upper = 160;
constexpr int lower = 760;
constexpr int caption_width = 1040;
constexpr int check_box_width = 80;
constexpr int line_pitch = 124;
constexpr int line_height = 92;

constexpr int line_top(int group_top, int line) { return group_top + 116 + line * line_pitch; }

box field_at(int x, int group_top, int line, int width) {
  return {x + caption_width, line_top(group_top, line), width, line_height};
}

// The text is right-aligned and ends at x + 20 + 996 = x + 1016, which is 24 short of the field at
// x + 1040. The name is that of the column with "_t" added.
object caption(const QString& column_name, QString text, int x, int group_top, int line) {
  return label(std::move(text), {x + 20, line_top(group_top, line), caption_width - 44, line_height})
      .named(column_name + "_t")
      .right_aligned();
}

// Caption and check box are one object here, so an option needs no `caption` of its own. It is
// wider than a caption, reaching past the line where fields begin to x + 1100.
object option(const QString& name, QString text, int x, int group_top, int line, int sequence) {
  return column(name, {x + 20, line_top(group_top, line), caption_width + check_box_width - 40, line_height})
      .tab(sequence)
      .edited_as(checkbox(std::move(text), true));
}

// One condition drives both the lock and the grey ground, so a field cannot look open while it is
// locked. The condition is put into an if(), and must therefore be a complete expression.
object locked_if(object field, const QString& condition) {
  const QString ground =
      QString("if(%1, %2, %3)").arg(condition).arg(colors::button_face).arg(colors::window);
  return std::move(field).protected_if(computed_by(condition)).background(computed_by(ground));
}

// Pressed by the mouse or by its access key; the buttons are no tab stops.
object mode_button(QString name, QString text, int line) {
  // At x = 510 and 1000 wide, the button has 510 free on either side of the group's 2020. The
  // three tops are 264, 404 and 544, each 28 below the end of the button before.
  return button(std::move(name), std::move(text), {left + 510, upper + 104 + line * 140, 1000, 112});
}

// Tab numbers run down the left groups and then the right ones, in steps of ten that leave room
// for a new field. The exam name is locked for one exam, known by its exact name, so that exam
// cannot be renamed here.
std::vector<object> form_objects() {
  // Used alone for the timer type and as part of the condition for the start time. With the timer
  // off both are locked; with it on and type T only the start time is; with type C both are open.
  const QString timer_off = "not (timer = 'Y')";
  std::vector objects{
      label("Exam Name:", {0, 4, 380, line_height}).named("exam_name_t"),
      locked_if(column("exam_name", {390, 4, right + group_width - 390, line_height}).field(10),
                "exam_name = 'A Quick Start Exam'"),

      groupbox(" Mode Options ", {left, upper, group_width, 560}),
      mode_button("cb_learn", "&Learn Mode ( default )", 0),
      mode_button("cb_exam", "&Exam Mode", 1),
      mode_button("cb_save", "&Save User Settings", 2),

      groupbox(" General Options ", {left, lower, group_width, 880}),
      option("live_score", "Live Score:", left, lower, 0, 20),
      option("timer", "Timer On:", left, lower, 1, 30),
      caption("timer_type", "Timer Type:", left, lower, 2),
      locked_if(column("timer_type", field_at(left, lower, 2, 520))
                    .field(40)
                    .edited_as(dropdown({{"Timer", "T"}, {"Countdown", "C"}})),
                timer_off),
      caption("timer_value", "Countdown Start Time:", left, lower, 3),
      locked_if(column("timer_value", field_at(left, lower, 3, 520)).field(50).edited_as(mask("hh:mm:ss")),
                "(" + timer_off + ") or timer_type = 'T'"),
      option("show_pass_flag", "Display Pass Flag:", left, lower, 4, 60),
      caption("passing_score", "Passing Score:", left, lower, 5),
      column("passing_score", field_at(left, lower, 5, 260)).field(70),
      label("%", field_at(left + 284, lower, 5, 100)),

      groupbox(" Question Options ", {right, upper, group_width, 560}),
      caption("total_questions", "Total Questions to ask:", right, upper, 0),
      column("total_questions", field_at(right, upper, 0, 260)).field(80),
      label("from 1000", field_at(right + 274, upper, 0, 600)).named("t_available_questions"),
      option("random_questions", "Random Questions:", right, upper, 1, 90),
      option("show_category", "Show Category:", right, upper, 2, 100),

      groupbox(" Answer Options ", {right, lower, group_width, 880}),
      option("answers_correct", "Show Answers When Correct:", right, lower, 0, 110),
      option("answers_incorrect", "Show Answers When Incorrect:", right, lower, 1, 120),
      option("total_answers", "Show Total Answers:", right, lower, 2, 130),
      option("random_answers", "Randomise Answer Order:", right, lower, 3, 140),
      option("disable_answers_tab", "Disable Answers Tab:", right, lower, 4, 150),
  };
  // Fonts are set here for the whole list, so one given to a single object above would be
  // overwritten.
  for (object& each : objects) each.look.font = each.type == object::kind::groupbox ? bold_type : plain_type;
  return objects;
}

}  // namespace

// The columns follow the order of the SELECT, and a column added to one needs its place in the
// other. The third entry, where there is one, is the starting value: "N" for the options, 75 for
// the passing score and 1000 for the total. Updates go to the exam table and find their row by
// exam_id. The band's height of 760 + 890 = 1650 leaves 10 below the lower groups.
const definition d_mt_exam_detail{
    .select = R"(
        SELECT exam_id, exam_name, live_score, timer, timer_type, timer_value, show_pass_flag, passing_score,
               total_questions, random_questions, show_category, answers_correct, answers_incorrect,
               total_answers, random_answers, disable_answers_tab
        FROM exam WHERE exam_id = :al_exam_id)",
    .arguments = {"al_exam_id"},
    .columns = {{"exam_id", number},
                {"exam_name", text(255)},
                {"live_score", text(1), "N"},
                {"timer", text(1), "N"},
                {"timer_type", text(1), "T"},
                {"timer_value", time_of_day},
                {"show_pass_flag", text(1), "N"},
                {"passing_score", number, 75},
                {"total_questions", number, 1000},
                {"random_questions", text(1), "N"},
                {"show_category", text(1), "N"},
                {"answers_correct", text(1), "N"},
                {"answers_incorrect", text(1), "N"},
                {"total_answers", text(1), "N"},
                {"random_answers", text(1), "N"},
                {"disable_answers_tab", text(1), "N"}},
    .update = {"exam", {"exam_id"}},
    .style = presentation::form,
    .detail = {.height = lower + 890, .objects = form_objects()},
};

}  // namespace exam_engine
