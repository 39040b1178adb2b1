/*
 * Finds a parameterless method through the receiver's meta-object and calls it directly, so its
 * result is there on return.
 */
#include "runtime/core/events.h"

#include <QMetaMethod>

#include "runtime/core/results.h"

namespace {

QMetaMethod event_of(const QObject* receiver, const char* name) {
  if (!receiver) return {};
  const QMetaObject* type = receiver->metaObject();
  // An unknown name gives index -1, for which `method` returns an invalid QMetaMethod; both
  // callers test for that instead of for the index.
  return type->method(type->indexOfMethod((QByteArray(name) + "()").constData()));
}

}  // namespace

bool has_event(const QObject* receiver, const char* name) { return event_of(receiver, name).isValid(); }

std::optional<int> triggerevent(QObject* receiver, const char* name) {
  const QMetaMethod event = event_of(receiver, name);
  if (!event.isValid()) return std::nullopt;
  int result = success;
  if (event.returnType() == QMetaType::Int) {
    event.invoke(receiver, Qt::DirectConnection, Q_RETURN_ARG(int, result));
  } else {
    event.invoke(receiver, Qt::DirectConnection);
  }
  return result;
}
