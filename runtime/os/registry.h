#pragma once

#include <QString>

#include <optional>

// Small values that the program keeps for its user between runs, under backslash-separated keys.
namespace os {

std::optional<QString> registryget(const QString& key, const QString& name);
bool registryset(const QString& key, const QString& name, const QString& value);

}  // namespace os
