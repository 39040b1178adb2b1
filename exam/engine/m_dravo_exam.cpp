/*
 * Fits the inherited menu to the exam engine: it hides the search, adds two hidden items, and ties
 * a tutorial entry to the event `ue_tutorial`.
 */
#include "exam/engine/m_dravo_exam.h"

m_dravo_exam::m_dravo_exam() {
  m_search->hide();
  m_edit->addSeparator();
  m_review = add_item(m_edit, {"&Review\tCtrl+R", "Review questions marked for review", {}, "Continue!"});
  m_notes = add_item(m_edit, {"No&tes\tCtrl+T", "Apply notes to a question", {}, "DosEdit5!"});
  m_review->hide();
  m_notes->hide();
  m_helptopics->toolbaritemspace = 0;
  m_gettingstartedtutorial =
      add_item(m_help, {"Getting Started Tutorial", "Getting started tutorial", "ue_tutorial", "Where!"});
}
