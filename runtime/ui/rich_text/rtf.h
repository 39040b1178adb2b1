#pragma once

#include "runtime/ui/rich_text/document.h"

namespace rich_text {

// Nothing when the text does not start as RTF does. Otherwise it reads what it can, however damaged the
// rest, in time and memory linear in the text. Pictures, objects and unknown groups are skipped, and
// escaped bytes are taken as Windows-1252.
std::optional<document> read_rtf(QStringView rtf);

// Pure ASCII.
QString write_rtf(const document& paragraphs);

}  // namespace rich_text
