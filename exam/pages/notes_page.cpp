/*
 * Edits the note of the question on display as rich text and shows on the tab whether there is
 * one. of_show_note replaces the editor's content, and of_check_note derives the tick from what
 * the editor then holds.
 */
#include "exam/pages/notes_page.h"

#include "exam/pages/page_style.h"

namespace exam_engine {
namespace {

constexpr rte_options full_editor{.hscrollbar = true,
                                  .vscrollbar = true,
                                  .popmenu = true,
                                  .rulerbar = true,
                                  .tabbar = true,
                                  .toolbar = true,
                                  .tabsvisible = true};

}  // namespace

notes_page::notes_page(u_tab& tab)
    : tabpage(tab, " Notes", false), rte_notes(this, rest_of_page(32), full_editor) {
  setpicture("blank.bmp");
  tab.inv_resize.of_register(&rte_notes, resize_rules::scale_to_right_and_bottom);
}

void notes_page::of_show_note(const QString& note) {
  // Pasting inserts at the cursor, so the previous question's note must be cleared first.
  rte_notes.pfc_selectall();
  rte_notes.pfc_clear();
  if (!note.isEmpty()) rte_notes.pastertf(note);
  of_check_note();
}

void notes_page::of_check_note() {
  const bool noted = !of_note().isEmpty();
  // The picture is set again only when the state has changed.
  if (std::exchange(is_question_note, noted) != noted) setpicture(noted ? "tick.bmp" : "blank.bmp");
}

}  // namespace exam_engine
