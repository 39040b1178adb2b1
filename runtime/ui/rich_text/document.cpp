#include "runtime/ui/rich_text/document.h"

#include <algorithm>

namespace rich_text {
namespace {

// Qt's text documents give the others a structural meaning.
bool is_text(QChar character) {
  constexpr QStringView frame_marks = u"\uFDD0\uFDD1";
  if (character == u'\t') return true;
  return character.category() != QChar::Other_Control && !frame_marks.contains(character) &&
         character != QChar::ParagraphSeparator && character != QChar::ObjectReplacementCharacter;
}

}  // namespace

void paragraph_style::set_tab(const tab_stop& stop) {
  tabs.removeIf([&](const tab_stop& other) { return other.position == stop.position; });
  if (tabs.size() >= max_tab_stops) return;
  tabs.insert(std::ranges::lower_bound(tabs, stop.position, {}, &tab_stop::position), stop);
}

void paragraph::append(QStringView text, const character_style& text_style) {
  QString kept;
  std::ranges::copy_if(text, std::back_inserter(kept), is_text);
  if (kept.isEmpty()) return;
  if (runs.empty() || runs.back().style != text_style) runs.push_back({.style = text_style});
  runs.back().text += kept;
}

}  // namespace rich_text
