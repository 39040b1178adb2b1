#include "runtime/sql/source.h"

#include <QRegularExpression>

#include <limits>

#include "runtime/os/profile.h"

namespace sql {

QString embedded_database_file() { return os::data_folder() + "/examora.db"; }

bool is_source_name(const QString& name) {
  static const QRegularExpression form(R"(\A\w([\w -]{0,18}\w)?\z)");
  return form.match(name).hasMatch();
}

bool server_address::is_valid() const {
  static const QRegularExpression host_form(R"(\A[\w.:/-]+\z)");
  static const QRegularExpression database_form(R"(\A\w[\w-]{0,62}\z)");
  return host_form.match(host).hasMatch() && database_form.match(database).hasMatch() && port > 0 &&
         port <= std::numeric_limits<quint16>::max();
}

}  // namespace sql
