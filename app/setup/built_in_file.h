#pragma once

#include "app/setup/failure.h"
#include "runtime/os/private_file.h"

namespace setup {

// A file that is compiled into the set-up, by its path in the source tree.
inline QByteArray built_in_file(const QString& path) {
  const auto content = os::read_file(":/setup/" + path);
  if (!content) throw failure(QString("The set-up was built without %1.").arg(path));
  return *content;
}

}  // namespace setup
