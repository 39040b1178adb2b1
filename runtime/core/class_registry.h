#pragma once

#include <QObject>

#include <functional>
#include <memory>

// Creates objects by class name, in any letter case. It is how a library reaches one above it, and
// how names stored in the database become windows: only a registered name can be created.
namespace registry {

using factory = std::function<std::unique_ptr<QObject>()>;

void add(const QString& name, factory make);

template <class T>
void add(const QString& name) {
  add(name, [] { return std::make_unique<T>(); });
}

std::unique_ptr<QObject> create_object(const QString& name);

// Null for an unknown name, and for a class that is no `Base`.
template <class Base>
std::unique_ptr<Base> create(const QString& name) {
  auto object = create_object(name);
  if (!dynamic_cast<Base*>(object.get())) return nullptr;
  return std::unique_ptr<Base>(dynamic_cast<Base*>(object.release()));
}

}  // namespace registry
