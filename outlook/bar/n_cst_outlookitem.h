#pragma once

#include <QVariant>

#include <optional>

// One item of the navigation bar, on its way in or out.
struct n_cst_outlookitem {
  std::optional<QString> is_item;
  std::optional<QString> is_small_image;
  std::optional<QString> is_large_image;
  QVariant ia_data;  // the caller's own; the bar only keeps it
};
