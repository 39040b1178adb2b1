#include "foundation/datawindow/w_sort.h"

namespace {

using namespace dw;

constexpr int key_count = 4;
constexpr int row_height = 108;
constexpr int dialog_width = 1500;

// "user_name" reads "User Name".
QString caption_of(const QString& column) {
  QStringList words = column.split(u'_', Qt::SkipEmptyParts);
  for (QString& word : words) word[0] = word[0].toUpper();
  return words.join(u' ');
}

definition keys_among(const QStringList& columns) {
  std::vector<code> choices{{"(none)", {}}};
  for (const QString& name : columns) choices.push_back({caption_of(name), name});
  return {
      .columns = {{"name", text()}, {"descending", text(1)}},
      .color = colors::transparent,
      .detail =
          {.height = row_height,
           .objects =
               {
                   compute("c_rank", "if(getrow() = 1, 'Sort by:', 'Then by:')", {0, 4, 260, 80})
                       .right_aligned(),
                   column("name", {284, 4, 740, 80}).field(10).edited_as(dropdown(choices)).empty_is_null(),
                   column("descending", {1070, 4, 400, 80}).tab(20).edited_as(checkbox("Descending")),
               }},
  };
}

}  // namespace

w_sort::w_sort(const QStringList& columns, const std::vector<sort_choice>& current)
    : w_ok_cancel("Sort", dialog_width, key_count * row_height + 80),
      dw_keys(this, {0, 48, dialog_width, key_count * row_height + 16}, keys_among(columns)) {
  dw_keys.setFrameShape(QFrame::NoFrame);
  for (const auto& [name, descending] : current) dw_keys.appendrow({name, descending ? "Y" : "N"});
  while (dw_keys.rowcount() < key_count) dw_keys.insertrow();
}

void w_sort::pfc_default() {
  result.emplace();
  for (int row = 1; row <= dw_keys.rowcount(); ++row) {
    if (const auto name = dw_keys.getitemstring(row, "name")) {
      result->push_back({*name, dw_keys.getitem(row, "descending") == "Y"});
    }
  }
}
