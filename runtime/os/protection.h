#pragma once

#include <QString>

#include <optional>

// Seals a text with a random key that is kept in the current user's data folder, readable by that user only.
namespace os {

// The sealed text, in Base64. The first call makes the key; nothing comes back if it cannot be stored.
std::optional<QString> protect_text(const QString& text);

// Nothing for a text that is damaged, was never sealed, or was sealed by another user.
std::optional<QString> unprotect_text(const QString& sealed);

}  // namespace os
