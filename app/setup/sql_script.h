#pragma once

#include <QStringList>

#include "runtime/sql/source.h"

namespace setup {

// The statements of a file of the folder "database", in the engine's dialect.
QStringList script_statements(const QString& file, sql::engine engine);

}  // namespace setup
