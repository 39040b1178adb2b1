/*
 * Makes the split bar in `of_setcontrols` and lays the panes out around it in `of_resize`. The
 * bar's current x is the only record of how the width is divided: the end of a drag emits
 * `lbuttonup`, which runs `of_resize`, and that reads the position back from the bar. The controls
 * are held in QPointers, so one that the window has deleted reads as null and is tested for.
 */
#include "system/explorer/n_cst_explorer.h"

#include "foundation/windows/w_frame.h"
#include "runtime/ui/units.h"

namespace {

constexpr int top_edge = 1;
constexpr int header_gap = 23;

int set_pane(QPointer<QWidget>& pane, QWidget* control) {
  if (!control) return failure;
  pane = control;
  return success;
}

void place_header(QWidget* header, int x, int width) {
  if (!header) return;
  // Only the position and the width are converted from units; the height stays what the header
  // has, in pixels.
  const QRect wanted = ui::pixels({x, top_edge, std::max(0, width), 0});
  header->setGeometry(wanted.x(), wanted.y(), wanted.width(), header->height());
}

}  // namespace

void n_cst_explorer::of_setcontrols(QWidget* adrg_leftpane, QWidget* adrg_rightpane, QWidget* adrg_leftheader,
                                    QWidget* adrg_rightheader) {
  idrg_leftpane = adrg_leftpane;
  idrg_rightpane = adrg_rightpane;
  idrg_leftheader = adrg_leftheader;
  idrg_rightheader = adrg_rightheader;
  if (!iw_requestor) return;
  ist_hsplit_bar = new u_st_hsplitbar(iw_requestor, is_defaultsplitbarpos);
  ist_hsplit_bar->show();
  connect(ist_hsplit_bar, &u_st_hsplitbar::lbuttonup, this, &n_cst_explorer::of_resize);
}

int n_cst_explorer::of_setleftpane(QWidget* adrg_left_pane) {
  return set_pane(idrg_leftpane, adrg_left_pane);
}

int n_cst_explorer::of_setrightpane(QWidget* adrg_right_pane) {
  return set_pane(idrg_rightpane, adrg_right_pane);
}

void n_cst_explorer::of_resize() {
  if (!iw_requestor || !ist_hsplit_bar || !idrg_leftpane) return;
  int height = iw_requestor->workspaceheight();
  // A frame's status bar takes its height from the room left for the panes.
  if (const auto* frame = qobject_cast<w_frame*>(iw_requestor))
    height -= ui::place_of(&frame->inv_statusbar).height;
  if (idrg_rightpane) place_panes(height);
  // Read only now, because `place_panes` may just have moved the left pane, and the bar is to
  // start level with it.
  const int top = ui::place_of(idrg_leftpane).y;
  ui::place(ist_hsplit_bar,
            {ui::place_of(ist_hsplit_bar).x, top, u_st_hsplitbar::bar_width, std::max(0, height - top)});
}

void n_cst_explorer::place_panes(int height) {
  const auto top_under = [this](const QWidget* header) {
    // The panes make room at the top only when both headers are there; with a single one, both
    // start at `top_edge`.
    return idrg_leftheader && idrg_rightheader ? ui::place_of(header).bottom() + header_gap : top_edge;
  };
  const box bar = ui::place_of(ist_hsplit_bar);
  const int left = ui::place_of(idrg_leftpane).x;
  const int right_width = std::max(0, iw_requestor->workspacewidth() - (bar.right() - left));
  ui::place(idrg_leftpane, {left, top_under(idrg_leftheader), std::max(0, bar.x - left), height});
  ui::place(idrg_rightpane, {bar.right() + 1, top_under(idrg_rightheader), right_width, height});
  place_header(idrg_leftheader, left, bar.x);
  place_header(idrg_rightheader, bar.right(), right_width);
}
