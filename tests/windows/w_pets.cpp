/*
 * Builds a pet list over the pet table, with topics looked up in category, and handles what
 * happens as a user works in it. Edits and button clicks are appended to events as text, so their
 * order can be read back later. New keys are requested in the step before an update.
 */
#include "w_pets.h"

#include "dravo/application/dravo_n_cst_appmanager.h"

namespace {

using namespace dw;

// Must stay above d_pets, whose topic dropdown uses it: objects in one file are initialized from
// top to bottom.
const definition d_list_topics{
    .select = "SELECT category_id, short_desc FROM category",
    .columns = {{"category_id", number}, {"short_desc", text(30)}},
    .sort = "short_desc A",
    .detail = {.height = 76, .objects = {column("short_desc", {9, 4, 0, 68}).filling()}},
};

const definition d_pets{
    .select = "SELECT id, name, age, tame, topic, fed FROM pet ORDER BY id",
    .columns = {{"id", number},
                {.name = "name", .type = text(5), .required = true},
                {.name = "age", .type = number, .validationmsg = "No such age."},
                {"tame", text(1), "N"},
                {"topic", number},
                {"fed", time_of_day}},
    .update = {"pet", {"id"}},
    .header = {.height = 84,
               .color = colors::button_face,
               .objects = {heading("name", "Name", {9, 8, 400, 68}),
                           heading("age", "Age", {420, 8, 200, 68})}},
    .detail = {.height = 88,
               .objects =
                   {
                       column("name", {9, 4, 400, 80}).field(10),
                       column("age", {420, 4, 200, 80}).field(20).protected_if(computed_by("name = 'Tom'")),
                       column("tame", {640, 4, 240, 80}).tab(30).edited_as(checkbox("Tame")),
                       column("topic", {900, 4, 800, 80})
                           .field(40)
                           .edited_as(dropdown(d_list_topics, "short_desc", "category_id")),
                       column("fed", {1720, 4, 300, 80}).field(50).edited_as(mask("hh:mm:ss")),
                       button("b_feed", "Fee&d", {2040, 4, 300, 80}),
                   }},
};

}  // namespace

pet_list::pet_list(QWidget* parent) : u_dw(parent, {20, 20, 3000, 1200}, d_pets) {
  ib_mainlist = true;
  setrowfocusindicator();
  of_setrowmanager(true);
  of_setsort(true);
  // Relies on of_setsort(true) having switched sorting on, so keep it after that call.
  inv_sort->of_setcolumnheader(true);
}

int pet_list::itemchanged(int row, const QString& column, const scalar& data) {
  // Logged before the verdict, so a refused edit leaves an entry too: changing age from 3 to -1
  // adds "age 3>-1" and is refused, while a change to 0 is allowed.
  events << QString("%1 %2>%3").arg(column, getitem(row, column).to_string(), data.to_string());
  return column == "age" && data.to_int() < 0 ? refuse : allow;
}

void pet_list::buttonclicked(int row, const QString& name) { events << QString("%1 %2").arg(name).arg(row); }

int pet_list::pfc_preupdate() { return gnv_app->of_generate_keys("address_id", *this, "id"); }
