#include "runtime/os/profile.h"

#include <QDir>
#include <QStandardPaths>

#include "runtime/os/private_file.h"

namespace os {
namespace {

QString program_folder(QStandardPaths::StandardLocation base) {
  return QStandardPaths::writableLocation(base) + "/examora";
}

bool same_name(const QString& a, const QString& b) {
  return a.trimmed().compare(b, Qt::CaseInsensitive) == 0;
}

// The lines under the section's heading. QSettings would not do: it splits values at commas and semicolons
// and takes backslashes and quotes out of them, which ruins connection strings and passwords.
std::optional<QStringList> section_lines(const QString& file, const QString& section) {
  const QString text = QString::fromUtf8(read_file(QDir(config_folder()).filePath(file)).value_or(""));
  std::optional<QStringList> lines;
  bool inside = false;
  for (const QString& raw : text.split(u'\n')) {
    const QString line = raw.trimmed();
    if (line.startsWith(u'[')) {
      inside = same_name(line.mid(1).section(u']', 0, 0), section);
      if (inside && !lines) lines.emplace();
    } else if (inside && !line.startsWith(u';')) {
      lines->append(line);
    }
  }
  return lines;
}

}  // namespace

QString config_folder() { return program_folder(QStandardPaths::GenericConfigLocation); }

QString data_folder() { return program_folder(QStandardPaths::GenericDataLocation); }

bool profile_has_section(const QString& file, const QString& section) {
  return section_lines(file, section).has_value();
}

QString profilestring(const QString& file, const QString& section, const QString& key,
                      const QString& fallback) {
  for (const QString& line : section_lines(file, section).value_or(QStringList())) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals > 0 && same_name(line.left(equals), key)) return line.mid(equals + 1).trimmed();
  }
  return fallback;
}

}  // namespace os
