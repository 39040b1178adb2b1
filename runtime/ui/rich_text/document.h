#pragma once

#include <QList>
#include <QRgb>
#include <QString>

#include <optional>
#include <vector>

// Formatted text as plain values. Lengths are in twips, 1,440 to the inch, from the left edge of the text.
namespace rich_text {

inline constexpr int twips_per_inch = 1440;
inline constexpr int max_tab_stops = 32;
inline constexpr auto standard_font = "Liberation Sans";

struct character_style {
  QString font = standard_font;
  int half_points = 22;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::optional<QRgb> color;  // null for the colour of ordinary text

  friend bool operator==(const character_style&, const character_style&) = default;
};

enum class alignment { left, center, right, justified };
enum class tab_kind { left, center, right, decimal };

struct tab_stop {
  int position = 0;
  tab_kind kind = tab_kind::left;

  friend bool operator==(const tab_stop&, const tab_stop&) = default;
};

struct paragraph_style {
  alignment align = alignment::left;
  int left_indent = 0;
  int right_indent = 0;       // from the right edge
  int first_line_indent = 0;  // from the left indent
  QList<tab_stop> tabs;       // from left to right

  // Replaces a stop at the same position; does nothing when there are `max_tab_stops` others.
  void set_tab(const tab_stop& stop);

  friend bool operator==(const paragraph_style&, const paragraph_style&) = default;
};

struct run {
  QString text;  // may hold tabs and QChar::LineSeparator
  character_style style;

  friend bool operator==(const run&, const run&) = default;
};

struct paragraph {
  std::vector<run> runs;
  paragraph_style style;

  // Joins the last run when the style is the same. Control characters and object marks are left out.
  void append(QStringView text, const character_style& text_style);

  friend bool operator==(const paragraph&, const paragraph&) = default;
};

using document = std::vector<paragraph>;

}  // namespace rich_text
