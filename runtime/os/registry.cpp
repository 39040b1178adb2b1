#include "runtime/os/registry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include "runtime/os/private_file.h"
#include "runtime/os/profile.h"

namespace os {
namespace {

constexpr int lock_wait_ms = 2000;

QString registry_file() { return config_folder() + "/registry.json"; }

// One object for each key, with its values by name. Both are stored in lower case.
QJsonObject stored_keys() {
  return QJsonDocument::fromJson(read_file(registry_file()).value_or("")).object();
}

}  // namespace

std::optional<QString> registryget(const QString& key, const QString& name) {
  const QJsonValue value = stored_keys().value(key.toLower()).toObject().value(name.toLower());
  if (!value.isString()) return std::nullopt;
  return value.toString();
}

bool registryset(const QString& key, const QString& name, const QString& value) {
  // Without the lock, two runs that close together could drop each other's values.
  QLockFile lock(registry_file() + ".lock");
  if (!make_private_folder(config_folder()) || !lock.tryLock(lock_wait_ms)) return false;

  QJsonObject keys = stored_keys();
  QJsonObject values = keys.value(key.toLower()).toObject();
  values.insert(name.toLower(), value);
  keys.insert(key.toLower(), values);
  return write_private_file(registry_file(), QJsonDocument(keys).toJson());
}

}  // namespace os
