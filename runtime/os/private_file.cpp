/*
 * Reads files whole and writes them for their owner alone, making the folders that lead to them
 * first.
 */
#include "runtime/os/private_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace os {

std::optional<QByteArray> read_file(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

bool make_private_folder(const QString& path) {
  const QFileInfo folder(QDir(path).absolutePath());
  if (folder.exists()) return folder.isDir();
  // Parents first, since mkdir makes a single level; the recursion ends at the first path that
  // exists.
  if (!make_private_folder(folder.path())) return false;
  // Another run of the program may make it at the same moment.
  return QDir().mkdir(folder.filePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
         QDir(path).exists();
}

bool write_private_file(const QString& path, const QByteArray& content) {
  QSaveFile file(path);
  // Permissions are set before any content is written. A failure at any step skips commit(), and
  // the old file stays.
  return make_private_folder(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
         file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) && file.write(content) == content.size() &&
         file.commit();
}

}  // namespace os
