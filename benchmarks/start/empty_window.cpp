// The least that a Qt program can do before its user sees something.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  const QApplication qt(argc, argv);
  QWidget window;
  window.show();
  return QApplication::exec();
}
