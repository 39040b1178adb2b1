/*
 * Edits the INI file as a list of lines, not as a parsed tree, and looks a heading or key up anew
 * on each call, so no index has to survive an insertion. `set` changes the list alone; `save`
 * writes it and arms the destructor, which restores the bytes read at the start unless `keep` has
 * disarmed it. Names are compared without regard to case or surrounding blanks.
 */
#include "app/setup/ini_file.h"

#include <QFile>

#include "app/setup/failure.h"
#include "runtime/os/private_file.h"

namespace setup {
namespace {

bool same_name(const QString& written, const QString& name) {
  return written.trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

bool is_heading(const QString& line) { return line.trimmed().startsWith(u'['); }

bool is_entry(const QString& line) {
  return line.contains(u'=') && !line.trimmed().startsWith(u';') && !line.trimmed().startsWith(u'#');
}

}  // namespace

ini_file::ini_file(const QString& path, const QByteArray& initial)
    : path_(path), before_(os::read_file(path)) {
  // Taken for a missing file, an unreadable one would be replaced by the initial text on `save`.
  if (!before_ && QFile::exists(path)) throw failure(QString("The file %1 cannot be read.").arg(path));
  // Latin-1 keeps the bytes of the other lines, whatever their encoding.
  lines_ = QString::fromLatin1(before_.value_or(initial)).split(u'\n');
  // The line break at the end of the file leaves an empty last item, which `save` would turn into
  // a further blank line.
  if (lines_.last().isEmpty()) lines_.removeLast();
}

ini_file::~ini_file() {
  if (!undo_) return;
  // Without earlier content it was `save` that made the file, so undoing means removing it.
  if (before_) {
    os::write_private_file(path_, *before_);
  } else {
    QFile::remove(path_);
  }
}

bool ini_file::has_section(const QString& section) const { return heading_line(section) >= 0; }

QString ini_file::value(const QString& section, const QString& key) const {
  // The lines hold UTF-8 bytes as one Latin-1 character each, so ü is two of them until it is
  // converted here. Only the first equals sign parts key from value: "a=b=c" gives "b=c". A
  // missing key has line -1, for which the list gives an empty string.
  return QString::fromUtf8(lines_.value(key_line(section, key)).section(u'=', 1).toLatin1()).trimmed();
}

void ini_file::set(const QString& section, const QString& key, const QString& value) {
  const QString entry = key + u'=' + QString::fromLatin1(value.toUtf8());
  if (const qsizetype line = key_line(section, key); line >= 0) {
    lines_[line] = entry;
    return;
  }
  if (!has_section(section)) {
    if (!lines_.isEmpty()) lines_ << QString();
    lines_ << u'[' + section + u']';
  }
  lines_.insert(end_of_entries(heading_line(section)), entry);
}

void ini_file::save() {
  if (!os::write_private_file(path_, lines_.join(u'\n').toLatin1() + '\n')) {
    throw failure(QString("The file %1 cannot be written.").arg(path_));
  }
  undo_ = true;
}

qsizetype ini_file::heading_line(const QString& section) const {
  for (qsizetype line = 0; line < lines_.size(); ++line) {
    if (is_heading(lines_[line]) && same_name(lines_[line].trimmed().mid(1).section(u']', 0, 0), section)) {
      return line;
    }
  }
  return -1;
}

qsizetype ini_file::key_line(const QString& section, const QString& key) const {
  const qsizetype heading = heading_line(section);
  if (heading < 0) return -1;
  for (qsizetype line = heading + 1, end = end_of_entries(heading); line < end; ++line) {
    if (is_entry(lines_[line]) && same_name(lines_[line].section(u'=', 0, 0), key)) return line;
  }
  return -1;
}

// The line after the section's last entry, so a new one goes ahead of blank lines and comments
// before the next heading. With the heading at 3, entries at 4 and 5 and a comment at 6, this is
// 6; without entries it is 4.
qsizetype ini_file::end_of_entries(qsizetype heading) const {
  qsizetype end = heading + 1;
  for (qsizetype line = end; line < lines_.size() && !is_heading(lines_[line]); ++line) {
    if (is_entry(lines_[line])) end = line + 1;
  }
  return end;
}

}  // namespace setup
