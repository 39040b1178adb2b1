/*
 * Connects the set-up to the terminal: messages go to the standard output, complaints and prompts
 * to the standard error, and secrets come from the standard input, one line each time `setup::run`
 * asks.
 */
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLoggingCategory>

#include <iostream>

#include "app/setup/command.h"

namespace {

// One line of the standard input, which a terminal does not echo.
QString ask_secret(const QString& prompt) {
  termios before{};
  // Fails when the input is a pipe or a file; the line is then read with no terminal mode to
  // change or restore.
  const bool terminal = tcgetattr(STDIN_FILENO, &before) == 0;
  if (terminal) {
    termios silent = before;
    silent.c_lflag &= ~ECHO;
    // TCSAFLUSH also discards what was typed ahead of the prompt.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
  }
  std::cerr << prompt.toStdString();
  std::string line;
  std::getline(std::cin, line);
  if (terminal) tcsetattr(STDIN_FILENO, TCSANOW, &before);
  // The user's Enter was not echoed either, so the line is ended here.
  std::cerr << '\n';
  return QString::fromStdString(line);
}

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  QLoggingCategory::setFilterRules("default.warning=false");  // the ODBC driver would repeat each failure
  return setup::run(QCoreApplication::arguments(),
                    {.say = [](const QString& line) { std::cout << line.toStdString() << '\n'; },
                     .complain = [](const QString& line) { std::cerr << line.toStdString() << '\n'; },
                     .ask_secret = ask_secret});
}
