/*
 * Keeps one map from lower-case class name to factory; adding and finding both fold the name, and
 * adding a name again replaces its factory.
 */
#include "runtime/core/class_registry.h"

#include <map>

namespace registry {
namespace {

std::map<QString, factory>& factories() {
  // Built at the first call, so a static initialiser in another file can register before this
  // one's globals exist.
  static std::map<QString, factory> known;
  return known;
}

}  // namespace

void add(const QString& name, factory make) { factories()[name.toLower()] = std::move(make); }

std::unique_ptr<QObject> create_object(const QString& name) {
  const auto found = factories().find(name.trimmed().toLower());
  if (found == factories().end()) return nullptr;
  auto object = found->second();
  object->setObjectName(found->first);
  return object;
}

}  // namespace registry
