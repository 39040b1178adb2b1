/*
 * Opens sheets through the main menu and walks them with the Tab key, comparing the controls that
 * take the focus with an expected list. A table supplies the menu path, a function that names the
 * controls of the opened sheet, and the stops in order. The test runs the cases one after another
 * in one program and closes a sheet before it opens the next.
 */
#include "exam/reports/w_rpt_exam_history.h"
#include "system/navigation_objects/w_sec_object_allocation.h"
#include "system/users/w_sec_usergroup_maint.h"
#include "tests/support/app_test.h"
#include "tests/support/navigation.h"

namespace {

using testing::ElementsAreArray;
using named_controls = std::vector<std::pair<QString, QWidget*>>;

// A sheet as the main menu opens it, the controls that may take the focus, and the stops that the user
// meets: the first where the sheet opens, each further one after a Tab.
struct tab_case {
  const char* group;
  const char* item;
  const char* member;
  std::function<named_controls(w_sheet&)> controls;
  std::vector<QString> stops;
};

template <class Sheet>
std::function<named_controls(w_sheet&)> controls_of(named_controls (*name)(Sheet&)) {
  // The cast to a reference throws std::bad_cast if the menu opened a sheet of another type.
  return [name](w_sheet& sheet) { return name(dynamic_cast<Sheet&>(sheet)); };
}

// The control with the focus, and for a DataWindow its column.
QString focused(const QWidget* focus, const named_controls& controls) {
  for (const auto& [name, control] : controls) {
    // The focus may sit in a child, such as an editor inside a DataWindow, so an ancestor of the
    // focus widget counts as well. The first match in list order wins.
    if (control != focus && !control->isAncestorOf(focus)) continue;
    const auto* list = dynamic_cast<const dw::control*>(control);
    return list && !list->getcolumnname().isEmpty() ? name + "." + list->getcolumnname() : name;
  }
  // A widget outside the list is reported by its class, so a failed comparison still shows where
  // the focus went.
  return focus ? QString("a ") + focus->metaObject()->className() : "nothing";
}

const tab_case cases[] = {
    {"Study",
     "Reports",
     "Exam History Report",
     controls_of<w_rpt_exam_history>([](w_rpt_exam_history& sheet) {
       return named_controls{
           {"dw_report", &sheet.dw_report}, {"dw_summary", &sheet.dw_summary}, {"dw_arg", &sheet.dw_arg}};
     }),
     {"dw_report", "dw_arg.low_r_exam_date", "dw_arg.high_r_exam_date", "dw_arg.r_user_name",
      "dw_arg.ex_exam_id", "dw_arg.r_exam_result_id", "dw_report"}},
    {"Administration",
     "Security",
     "Users and Groups",
     controls_of<w_sec_usergroup_maint>([](w_sec_usergroup_maint& sheet) {
       return named_controls{{"tv_groups", &sheet.tv_groups},
                             {"tv_users", &sheet.tv_users},
                             {"dw_users", &sheet.dw_users},
                             {"dw_groups", &sheet.dw_groups}};
     }),
     {"tv_groups", "tv_users", "tv_groups"}},
    {"Administration",
     "Security",
     "Access Allocation",
     controls_of<w_sec_object_allocation>([](w_sec_object_allocation& sheet) {
       return named_controls{{"tv_1", &sheet.tv_1}, {"tv_2", &sheet.tv_2}, {"dw_args", &sheet.dw_args}};
     }),
     {"tv_1", "tv_2", "dw_args.user_name", "dw_args.group_name", "tv_1"}},
};

class tab_order : public app_test {};
ON_BOTH_ENGINES(tab_order);

TEST_P(tab_order, each_sheet_opens_on_its_first_stop_and_tab_follows_its_order) {
  for (const tab_case& each : cases) {
    SCOPED_TRACE(each.member);
    w_sheet* sheet = navigation::open(frame(), each.group, each.item, each.member);
    ASSERT_TRUE(sheet);
    const named_controls controls = each.controls(*sheet);
    std::vector<QString> met{focused(frame().focusWidget(), controls)};
    // The first stop is read before a key is pressed, so five expected stops take four Tabs. A
    // last stop that repeats the first shows that the order wraps round.
    while (met.size() < each.stops.size()) {
      act::press(Qt::Key_Tab);
      met.push_back(focused(frame().focusWidget(), controls));
    }
    EXPECT_THAT(met, ElementsAreArray(each.stops));
    act::menu("Close");
  }
}

}  // namespace
