/*
 * Wraps a stream in a compound file by calling a function from a separately loaded module, and
 * gives nothing when the module, the function or the writing fails.
 */
#include "runtime/data/files/compound_file.h"

#include <dlfcn.h>

#include <QFileInfo>

namespace files {
namespace {

using writer = bool(const char* stream_name, const QByteArray& stream, QByteArray& file);

constexpr const char* writer_module = "libexamora-compound.so";

// The writer is a module beside this library, loaded once, on the first workbook.
writer* find_writer() {
  Dl_info self{};
  // The address of this very function reveals the path of the library that holds it, whatever the
  // working directory is.
  if (dladdr(reinterpret_cast<const void*>(&find_writer), &self) == 0 || !self.dli_fname) return nullptr;
  const QString path = QFileInfo(QFile::decodeName(self.dli_fname)).absolutePath() + '/' + writer_module;
  void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  return module ? reinterpret_cast<writer*>(dlsym(module, "examora_compound_file")) : nullptr;
}

}  // namespace

std::optional<QByteArray> compound_file(const char* stream_name, const QByteArray& stream) {
  // A failed lookup is remembered too, so it is not tried again while the program runs.
  static writer* const write = find_writer();
  QByteArray file;
  if (!write || !write(stream_name, stream, file)) return std::nullopt;
  return file;
}

}  // namespace files
