#pragma once

// A place in layout units, in which windows, controls and DataWindow objects are designed.
struct box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int right() const { return x + width; }
  int bottom() const { return y + height; }
  friend bool operator==(const box&, const box&) = default;
};
