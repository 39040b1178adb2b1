#pragma once

#include <QAbstractScrollArea>

// The icon picker: three rows of the icon strip at a time, with a frame around the chosen icon. Icons are
// numbered from 1, as the pictures of the trees are; 0 is none.
//
// Either mouse button picks an icon, or clears the choice if it was that icon; the arrow keys pick a
// neighbour. When the user scrolls, the picker forgets its choice without telling anyone.
class vuo_picture_box : public QAbstractScrollArea {
  Q_OBJECT

 public:
  // It finds its own size.
  vuo_picture_box(QWidget* parent, int x, int y);

  int icon() const { return ii_icon_pos; }
  // Frames the icon, in the top row where the strip allows.
  void scrolltoicon(int number);

 Q_SIGNALS:
  // The user has picked an icon or cleared the choice.
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void seticon(int number);
  int top_row() const;

  int ii_icon_pos = 0;
};
