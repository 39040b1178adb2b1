#pragma once

#include <QIcon>
#include <QPoint>

class QWidget;

// Drag and drop between the controls of one top-level window. A drag carries nothing but its source and
// moves nothing: what a drop means is up to the target.
namespace ui {

// A widget that also derives from this takes drops while it is enabled. Positions are in its own pixels.
// A pointer that it sets in `dragwithin` is shown in place of the drag's.
class drop_target {
 public:
  virtual ~drop_target() = default;

  virtual void dragwithin(QWidget* source, QPoint position) = 0;
  // The pointer has left, or the drag was cancelled here. A drop is not followed by this.
  virtual void dragleave(QWidget* source) = 0;
  // Posted when the drag has ended, so it may open a message box or rebuild the source.
  virtual void dragdrop(QWidget* source, QPoint position) = 0;
};

// Call it on a press or a move while the left button, pressed at `origin` of `source`, is down; further
// calls for the same press do nothing. The drag starts once the pointer is clear of the origin, so a click
// stays a click. From then on the source sees no moves, but it does see the release.
void begin_drag(QWidget* source, QPoint origin, const QIcon& icon = {});

// Ends the drag without a drop, as Escape does. No other begins until the button is pressed again.
void cancel_drag();

// Still true while the source sees the release, which lets it tell the end of a drag from a click.
bool dragging();

bool is_drag_distance(QPoint travelled);

}  // namespace ui
