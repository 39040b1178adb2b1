/*
 * Looks up the parts of a layout by name: columns by their place, objects by walking the bands
 * that bands_of lists. Names are compared exactly, case included.
 */
#include "runtime/data/definition.h"

#include <algorithm>

namespace dw {

int column_index(const definition& layout, QStringView name) {
  const auto found =
      std::ranges::find_if(layout.columns, [name](const auto& each) { return each.name == name; });
  return found == layout.columns.end() ? -1 : static_cast<int>(found - layout.columns.begin());
}

const object* find_object(const definition& layout, QStringView name) {
  // The first match wins, so an object in the detail band hides one of the same name in the
  // header.
  for (const band* each : bands_of(layout)) {
    for (const object& item : each->objects) {
      if (item.name == name) return &item;
    }
  }
  return nullptr;
}

// The pointers lead into `layout`, which must outlive them.
std::vector<const band*> bands_of(const definition& layout) {
  std::vector bands{&layout.detail, &layout.header, &layout.summary, &layout.footer};
  for (const group& level : layout.groups) bands.insert(bands.end(), {&level.header, &level.trailer});
  return bands;
}

}  // namespace dw
