// How the DataWindow control takes the user's entries into its rows.
#include <QScopedValueRollback>

#include <algorithm>

#include "runtime/data/formats.h"
#include "runtime/ui/dialogs.h"
#include "runtime/view/control.h"
#include "runtime/view/dropdown_list.h"

namespace dw {
namespace {

QString refusal_text(const column_spec& column, const QString& typed) {
  // The column's own message goes before the built-in ones. With a width of 5, an entry of 6
  // characters is told the limit; other refusals quote what was typed.
  if (!column.validationmsg.isEmpty()) return column.validationmsg;
  if (column.type.width > 0 && character_count(typed) > column.type.width) {
    return QString("This field takes at most %1 characters.").arg(column.type.width);
  }
  return QString("\"%1\" is not a valid entry for this field.").arg(typed);
}

}  // namespace

bool control::takes_focus(const object& item, int row) const {
  return item.tab_sequence > 0 && evaluate(item.look.visible, row) && !evaluate(item.protect, row);
}

std::vector<const object*> control::tab_stops(int row) const {
  std::vector<const object*> stops;
  for (const object& item : dataobject().detail.objects) {
    // The row is tested first, so a row that does not exist has no stops. move_in_tab_order uses
    // this to recognise the end of the rows.
    if (rows().at(row) && takes_focus(item, row)) stops.push_back(&item);
  }
  // Items with equal numbers keep their order in the definition.
  std::ranges::stable_sort(stops, {}, &object::tab_sequence);
  return stops;
}

const object* control::focused_object() const {
  const auto stops = tab_stops(getrow());
  const auto named = std::ranges::find(stops, focused_name_, &object::name);
  // If the named item cannot take the focus in this row, the first stop stands in. The name itself
  // is kept, so the focus returns to that item in a row that allows it.
  if (named != stops.end()) return *named;
  return stops.empty() ? nullptr : stops.front();
}

QString control::getcolumnname() const {
  const object* item = focused_object();
  return item ? item->name : QString();
}

int control::setcolumn(const QString& name) {
  // Text pending in another item has to be accepted first, and a refusal leaves the focus where it
  // is.
  if (name != getcolumnname() && accepttext() != success) return failure;
  focused_name_ = name;
  changed(change::items);
  catch_up();
  reveal(object_rect(getrow(), name));
  // Asks again, because a name that is no tab stop here has fallen back to the first one.
  return getcolumnname() == name ? success : failure;
}

QWidget* control::editor() {
  catch_up();
  return editor_.widget();
}

void control::place_editor() {
  // While an entry is being handled the editor must stay as it is; enter_value places it
  // afterwards.
  if (entering_) return;
  const object* item = focused_object();
  if (!item || !roving_editor::serves(*item)) return editor_.hide();
  QRect rect = object_rect(getrow(), item->name);
  // Scrolled under the header, it moves out of sight rather than hide, which would cost it the focus.
  if (rect.top() < body_rect().top() && dataobject().header.height > 0) rect.moveBottom(-1);
  editor_.show_on(*this, *item, getrow(), rect);
}

int control::accepttext() {
  // Lets an event handler call this, or setcolumn, in the middle of an entry without starting a
  // second one.
  if (entering_ || !editor_.has_pending_text()) return success;
  // Catching up may abandon the text, hence the second test.
  catch_up();
  if (!editor_.has_pending_text()) return success;

  const object& item = describe(editor_.name());
  const QString column = item.content;
  const QString typed = editor_.text();
  const column_type type = dataobject().columns[column_index(dataobject(), column)].type;
  // A null counts as a value: an empty text gives one where the column allows it. An empty
  // optional means that the text could not be parsed, and leads to itemerror.
  const auto value =
      typed.isEmpty() && item.null_when_empty ? std::optional(scalar()) : parse_entry(typed, type);
  // A text that is merely too long stays, to be shortened.
  if (value || !editor_.is_multiline()) editor_.abandon();
  return enter_value(getrow(), column, value, typed);
}

int control::enter_value(int row, const QString& column, const std::optional<scalar>& value,
                         const QString& typed) {
  int result = success;
  // An unchanged value raises no events and counts as success. A missing value never equals the
  // stored one and so reaches the refusal below.
  if (value != std::optional(getitem(row, column))) {
    // Stays set through the handlers and the message box, which can move the focus and so ask for
    // the same entry again. It ends with this block, before catch_up needs to place the editor.
    const QScopedValueRollback guard(entering_, true);
    if (value && itemchanged(row, column, *value) != refuse) {
      setitem(row, column, *value);
    } else {
      result = failure;
      if (itemerror(row, column, typed) != refuse) {
        const column_spec& spec = dataobject().columns[column_index(dataobject(), column)];
        messagebox("Invalid Entry", refusal_text(spec, typed), box_icon::exclamation);
      }
    }
  }
  // Done after a refusal too, so that the stored value shows again.
  changed(change::items);
  catch_up();
  return result;
}

void control::choose(const object& item, const scalar& value) {
  const QString column = item.content;
  // A code's data may have another type than the column, and enter_value compares and stores in
  // the column's type.
  const scalar typed = converted(value, dataobject().columns[column_index(dataobject(), column)].type);
  editor_.abandon();
  enter_value(getrow(), column, typed, typed.to_string());
}

// From no choice, a step either way goes to the first.
void control::step_choice(const object& item, int step) {
  const auto& codes = item.edit.codes;
  const auto count = std::ssize(codes);
  // A value outside the table gives `count`. Adding `count` before the remainder keeps it from
  // going negative: with three codes, a step of -1 from index 0 gives 2. A step of 0 enters the
  // present choice again.
  const auto now = std::ranges::find(codes, getitem(getrow(), item.content), &code::data) - codes.begin();
  if (count > 0) choose(item, codes[now == count ? 0 : (now + step + count) % count].data);
}

void control::open_list(const object& item, const QString& typed) {
  // The list calls this later, so it holds the name instead of the object, and a choice is dropped
  // if the current row has changed meanwhile.
  const auto chosen = [this, name = item.name, row = getrow()](const scalar& value) {
    if (row == getrow()) choose(describe(name), value);
  };
  const QRect field = object_rect(getrow(), item.name);
  dropdown_list::open(*this, item, {viewport()->mapToGlobal(field.topLeft()), field.size()}, typed, chosen);
}

}  // namespace dw
