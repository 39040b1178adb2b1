// Preloaded into a Qt program, this prints the class of the first window that is painted, once the
// painting is over, and ends the program.
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

class paint_watcher : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    while (watched->parent()) watched = watched->parent();
    parent()->removeEventFilter(this);
    QTimer::singleShot(0, [name = watched->metaObject()->className()] {
      std::puts(name);
      std::fflush(stdout);
      std::_Exit(EXIT_SUCCESS);
    });
    return false;
  }
};

void watch() { qApp->installEventFilter(new paint_watcher(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watch)
