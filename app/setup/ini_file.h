#pragma once

#include <QStringList>

#include <optional>

namespace setup {

// An INI file being edited. Every line that is not set stays as it is. Unless `keep` is called, the
// destructor puts back what `save` replaced.
class ini_file {
 public:
  // `initial` is the text of a file that does not exist yet.
  explicit ini_file(const QString& path, const QByteArray& initial = {});
  ini_file(const ini_file&) = delete;
  ~ini_file();

  bool has_section(const QString& section) const;
  QString value(const QString& section, const QString& key) const;
  void set(const QString& section, const QString& key, const QString& value);

  // For its owner only. Throws `failure`.
  void save();
  void keep() { undo_ = false; }

 private:
  qsizetype heading_line(const QString& section) const;
  qsizetype key_line(const QString& section, const QString& key) const;
  qsizetype end_of_entries(qsizetype heading) const;

  QString path_;
  std::optional<QByteArray> before_;
  QStringList lines_;
  bool undo_ = false;
};

}  // namespace setup
