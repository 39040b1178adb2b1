#pragma once

#include <QStringList>

#include <optional>
#include <vector>

#include "runtime/data/objects.h"

// A DataWindow object: where its rows come from, where they go, and how they are laid out. It is one
// declarative value; a control works on a copy of its own.
namespace dw {

struct column_type {
  scalar::kind kind;
  int width = 0;  // of a text, in characters; 0 for no limit
};

inline constexpr column_type number{scalar::kind::integer};  // 32 bits
inline constexpr column_type decimal{scalar::kind::real};
inline constexpr column_type date{scalar::kind::date};
inline constexpr column_type time_of_day{scalar::kind::time};
inline constexpr column_type datetime{scalar::kind::datetime};
constexpr column_type text(int width = 0) { return {scalar::kind::text, width}; }

struct column_spec {
  QString name;
  column_type type;
  scalar initial;
  QString validationmsg;  // shown when an entry is refused
  bool required = false;
  QString dbname;  // its name in the table, where that differs
};

struct update_spec {
  QString table;
  QStringList keys;
  QStringList columns;  // those written; empty for all
};

struct band {
  int height = 0;
  property color = colors::transparent;
  std::vector<object> objects;  // back to front
};

// A run of rows that agree in the columns `by`, within the group of the level above.
struct group {
  QStringList by;
  band header;
  band trailer;
};

enum class presentation {
  list,  // all rows, one below the other
  form,  // the current row alone; only the program moves to another
};

struct definition {
  QString select;         // with ":name" for an argument; empty when the program supplies the rows
  QStringList arguments;  // their names, in the order of `retrieve`
  std::vector<column_spec> columns;
  update_spec update;
  QString sort;                           // as in "name A, id D"
  std::vector<std::vector<scalar>> data;  // the rows that it starts with
  presentation style = presentation::list;
  std::optional<int> color;  // by default a list is white and a form takes the colour around it
  band header;
  std::vector<group> groups;
  band detail;
  band summary;
  band footer;
};

// Its place among the columns, from 0; -1 when there is none of that name.
int column_index(const definition& layout, QStringView name);

// Null when there is none of that name.
const object* find_object(const definition& layout, QStringView name);

std::vector<const band*> bands_of(const definition& layout);

}  // namespace dw
