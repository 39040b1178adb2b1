#pragma once

#include <QString>

#include <stdexcept>

namespace setup {

// Ends the set-up. Every step undoes its own work as this passes through it.
struct failure : std::runtime_error {
  explicit failure(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

}  // namespace setup
