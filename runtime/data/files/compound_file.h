#pragma once

#include <QByteArray>

#include <optional>

namespace files {

// The bytes of an OLE compound file that holds one stream.
std::optional<QByteArray> compound_file(const char* stream_name, const QByteArray& stream);

}  // namespace files
