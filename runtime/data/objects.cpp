/*
 * Builds the objects of a DataWindow as plain values. A free function makes an object with its
 * place and content, and chained members then each adjust it and pass it on. Since they work on
 * temporaries and return a new object, the end of the chain is the one to keep. Calls that set the
 * same property overwrite each other, so their order counts.
 */
#include "runtime/data/objects.h"

namespace dw {

property computed_by(QString expression, int fallback) {
  // The constructor fills `fixed` only, which is where the fallback belongs.
  property computed(fallback);
  computed.expression = std::move(expression);
  return computed;
}

edit_style password() { return {.type = edit_style::kind::password}; }
edit_style multiline() { return {.type = edit_style::kind::multiline}; }
edit_style picture_named_by_value() { return {.type = edit_style::kind::picture}; }

edit_style mask(QString date_or_time_format) {
  return {.type = edit_style::kind::mask, .text = std::move(date_or_time_format)};
}

edit_style checkbox(QString caption, bool text_on_left) {
  // The order of the codes carries the meaning: "Y" is on, "N" is off. Their display texts stay
  // empty, as the caption serves for both.
  return {.type = edit_style::kind::checkbox,
          .text = std::move(caption),
          .codes = {{{}, "Y"}, {{}, "N"}},
          .text_on_left = text_on_left};
}

edit_style three_state_checkbox(QString caption, scalar third) {
  edit_style style = checkbox(std::move(caption), true);
  // Has to come after the two codes from `checkbox`, as the third place is what marks the third
  // state.
  style.codes.push_back({{}, std::move(third)});
  return style;
}

edit_style radio_buttons(std::vector<code> codes) {
  return {.type = edit_style::kind::radio, .codes = std::move(codes)};
}

edit_style dropdown(std::vector<code> codes) {
  return {.type = edit_style::kind::dropdown, .codes = std::move(codes)};
}

// Unlike the other overload this leaves `codes` empty and names a source for the choices. Only the
// address of `list` is kept, so the definition must outlive the style and its copies.
edit_style dropdown(const definition& list, QString display_column, QString data_column,
                    int list_width_percent, bool allow_edit) {
  return {.type = edit_style::kind::dropdown,
          .list = &list,
          .display_column = std::move(display_column),
          .data_column = std::move(data_column),
          .list_width_percent = list_width_percent,
          .allow_edit = allow_edit};
}

// Callable on a temporary or a moved object only. The result is returned by value, so it does not
// refer to the temporary, which ends with the expression.
object object::named(QString new_name) && {
  name = std::move(new_name);
  return std::move(*this);
}

object object::tab(int sequence) && {
  tab_sequence = sequence;
  return std::move(*this);
}

// Sets background and border as well, so calls that want others must come after it:
// `field(10).bordered(border::none)` has no border, the reverse order a lowered one.
object object::field(int sequence) && {
  return std::move(*this).tab(sequence).background(colors::window).bordered(border::lowered);
}

object object::edited_as(edit_style style) && {
  edit = std::move(style);
  // Only ever turns wrapping on: an earlier `wrapped` survives a style of another kind, and a
  // multiline style replaced later leaves its wrapping behind.
  look.wraps |= edit.type == edit_style::kind::multiline;
  return std::move(*this);
}

// Takes a plain value for all rows, or the result of `computed_by` for a condition worked out row
// by row.
object object::protected_if(property condition) && {
  protect = std::move(condition);
  return std::move(*this);
}

object object::empty_is_null() && {
  null_when_empty = true;
  return std::move(*this);
}

// Replaces the whole typeface, so a `bold` called earlier is lost unless `face` is bold itself.
object object::font(typeface face) && {
  look.font = std::move(face);
  return std::move(*this);
}

object object::bold() && {
  look.font.bold = true;
  return std::move(*this);
}

object object::color(property value) && {
  look.color = std::move(value);
  return std::move(*this);
}

object object::background(property value) && {
  look.background = std::move(value);
  return std::move(*this);
}

object object::bordered(property value) && {
  look.border = std::move(value);
  return std::move(*this);
}

object object::visible_if(property condition) && {
  look.visible = std::move(condition);
  return std::move(*this);
}

object object::hidden() && {
  // Assigns a whole property, so the expression of an earlier `visible_if` goes too.
  look.visible = false;
  return std::move(*this);
}

object object::centered() && {
  // Shares one setting with `right_aligned`; the later call wins.
  look.align = alignment::center;
  return std::move(*this);
}

object object::right_aligned() && {
  look.align = alignment::right;
  return std::move(*this);
}

object object::formatted(QString format) && {
  look.format = std::move(format);
  return std::move(*this);
}

object object::wrapped() && {
  look.wraps = true;
  return std::move(*this);
}

object object::wrapped_in_middle() && {
  // Sets both flags, so `wrapped` need not be called as well. A later `wrapped` leaves `middle`
  // on.
  look.wraps = look.middle = true;
  return std::move(*this);
}

object object::growing() && {
  // Leaves `middle` alone, so it can be combined with `wrapped_in_middle`.
  look.wraps = look.grows = true;
  return std::move(*this);
}

object object::filling() && {
  look.fills = true;
  return std::move(*this);
}

// The name goes in twice, as the object's own and as the column to show. `named` changes only the
// first, so a renamed object still refers to the same column.
object column(const QString& name, box place) { return {object::kind::column, name, place, name}; }
// Has no name until `named` gives it one.
object label(QString text, box place) { return {object::kind::label, {}, place, std::move(text)}; }
// Gray is only a start: a `color` later in the chain replaces it.
object line(box place) { return object{object::kind::line, {}, place}.color(colors::gray); }
object rectangle(box place) { return object{object::kind::rectangle, {}, place}.color(colors::gray); }
object groupbox(QString caption, box place) {
  return {object::kind::groupbox, {}, place, std::move(caption)};
}

object picture(QString picture_name, box place) {
  return {object::kind::picture, {}, place, std::move(picture_name)};
}

object compute(QString name, QString expression, box place) {
  return {object::kind::compute, std::move(name), place, std::move(expression)};
}

object button(QString name, QString caption, box place) {
  return {object::kind::button, std::move(name), place, std::move(caption)};
}

object heading(const QString& column_name, QString text, box place) {
  // The column "amount" gets the heading "amount_t". Bold is set on the default typeface, so a
  // later `font` decides anew.
  return label(std::move(text), place).named(column_name + "_t").bold();
}

}  // namespace dw
