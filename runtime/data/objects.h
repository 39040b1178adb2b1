#pragma once

#include <QString>

#include <vector>

#include "runtime/core/colors.h"
#include "runtime/core/geometry.h"
#include "runtime/core/scalar.h"
#include "runtime/core/typeface.h"

// What stands in the bands of a DataWindow.
namespace dw {

struct definition;

// A property that is fixed, or worked out for each row by `computed_by`.
struct property {
  property(int value = 0) : fixed(value) {}

  int fixed;  // also what an expression falls back on when it gives null
  QString expression;
};

property computed_by(QString expression, int fallback = 0);

// The numbers are those that a border expression gives.
namespace border {
inline constexpr int none = 0;
inline constexpr int lowered = 5;
inline constexpr int raised = 6;
}  // namespace border

// One entry of a list of choices: what the user sees and what the row stores.
struct code {
  QString display;
  scalar data;
};

// How a column is shown and edited. Made by the functions below.
struct edit_style {
  enum class kind { line, password, multiline, mask, checkbox, radio, dropdown, picture };

  kind type = kind::line;
  QString text;             // a check box's caption, or the mask
  std::vector<code> codes;  // of a check box: on, off and the third state
  bool text_on_left = false;
  const definition* list = nullptr;
  QString display_column;
  QString data_column;
  int list_width_percent = 100;
  bool allow_edit = false;
};

edit_style password();
edit_style multiline();
edit_style mask(QString date_or_time_format);
edit_style checkbox(QString caption = {}, bool text_on_left = false);  // "Y" and "N"
edit_style three_state_checkbox(QString caption, scalar third);        // with its text on the left
edit_style radio_buttons(std::vector<code> codes);                     // spread evenly, top to bottom
edit_style picture_named_by_value();

// Typing searches the list, and Delete empties a field that is `empty_is_null`. With `allow_edit` the
// user types a value instead, which need not be in the list.
edit_style dropdown(std::vector<code> codes);
edit_style dropdown(const definition& list, QString display_column, QString data_column,
                    int list_width_percent = 100, bool allow_edit = false);

enum class alignment { left, center, right };

struct appearance {
  typeface font;
  property color = colors::window_text;
  property background = colors::transparent;
  property border = border::none;
  property visible = true;
  alignment align = alignment::left;
  QString format;
  bool wraps = false;
  bool middle = false;
  bool grows = false;
  bool fills = false;
};

struct object {
  enum class kind { column, label, compute, button, picture, line, rectangle, groupbox };

  kind type = kind::label;
  QString name;
  box place;
  QString content;  // the column's name, the text, the expression or the picture's name
  appearance look;
  edit_style edit;
  int tab_sequence = 0;  // a column with 0 is only shown
  property protect = false;
  bool null_when_empty = false;

  // For writing definitions: each gives the object with one thing changed.
  object named(QString new_name) &&;
  object tab(int sequence) &&;
  object field(int sequence) &&;  // as `tab`, in a white, lowered box
  object edited_as(edit_style style) &&;
  object protected_if(property condition) &&;
  object empty_is_null() &&;
  object font(typeface face) &&;
  object bold() &&;
  object color(property value) &&;
  object background(property value) &&;
  object bordered(property value) &&;
  object visible_if(property condition) &&;
  object hidden() &&;
  object centered() &&;
  object right_aligned() &&;
  object formatted(QString format) &&;
  object wrapped() &&;  // on several lines, from the top
  object wrapped_in_middle() &&;
  object growing() &&;  // wrapped, and as high as its text; what lies below moves down
  object filling() &&;  // as wide as the control or the page allows
};

object column(const QString& name, box place);
object label(QString text, box place);
object compute(QString name, QString expression, box place = {});
object button(QString name, QString caption, box place);  // a letter after "&" presses it with Alt
object picture(QString picture_name, box place);
object line(box place);       // from the top left corner to the bottom right
object rectangle(box place);  // an empty frame that grows with its band
object groupbox(QString caption, box place);

// The heading of a list's column, named after it with "_t". A click on it can sort the list.
object heading(const QString& column_name, QString text, box place);

}  // namespace dw
