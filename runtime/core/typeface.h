#pragma once

#include <QString>

// A font as it is designed, before the desktop's scale is applied.
struct typeface {
  int points = 8;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  QString face;  // empty for the standard face
};
