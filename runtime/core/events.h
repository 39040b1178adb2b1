#pragma once

#include <QObject>

#include <optional>

// Events by name, for menus and timers. An event is a Q_INVOKABLE member without arguments that returns
// int or nothing. Everything else is a direct call.

bool has_event(const QObject* receiver, const char* name);

// The event's result, `success` for one that has none; nothing when the receiver lacks the event.
std::optional<int> triggerevent(QObject* receiver, const char* name);

// Runs `call` after the event in progress, unless `receiver` is gone by then.
template <class Call>
void post(QObject* receiver, Call call) {
  QMetaObject::invokeMethod(receiver, [call = std::move(call)] { call(); }, Qt::QueuedConnection);
}
