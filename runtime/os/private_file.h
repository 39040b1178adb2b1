#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace os {

std::optional<QByteArray> read_file(const QString& path);

// Creates the folder and its missing parents, each for its owner only. An existing one is left as it is.
bool make_private_folder(const QString& path);

// Replaces the file whole or not at all, readable by its owner only. Its folder is made if need be.
bool write_private_file(const QString& path, const QByteArray& content);

}  // namespace os
