#pragma once

#include <QStringList>

#include <functional>

namespace setup {

struct console {
  std::function<void(const QString& line)> say;
  std::function<void(const QString& line)> complain;
  std::function<QString(const QString& prompt)> ask_secret;
};

// The whole of examora-setup: takes its command line, gives its exit code.
int run(const QStringList& command_line, const console& user);

}  // namespace setup
