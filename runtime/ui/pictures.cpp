#include "runtime/ui/pictures.h"

#include <QFileInfo>
#include <QHash>
#include <QSvgRenderer>

#include <memory>

#include "runtime/ui/icon_strip.h"
#include "runtime/ui/vector_icon.h"

namespace ui {
namespace {

QIcon load_picture(const QString& name) {
  if (name == "icons.bmp") return whole_icon_strip();
  const QString path = ":/pictures/" + name;
  if (name.contains(u'/') || !QFileInfo(path).isFile()) return {};
  // Reading the file takes longer than drawing it, and an icon is drawn at several sizes.
  auto drawing = std::make_shared<QSvgRenderer>(path);
  const QSize shape = drawing->defaultSize();
  return vector_icon(name, shape,
                     [drawing](QPainter& painter, const QRectF& box) { drawing->render(&painter, box); });
}

}  // namespace

QIcon picture(const QString& name) {
  static QHash<QString, QIcon> loaded;
  const QString key = name.toLower();
  if (!loaded.contains(key)) loaded.insert(key, load_picture(key));
  return loaded.value(key);
}

void paint_picture(QPainter& painter, const QRect& area, const QString& name, QIcon::Mode mode) {
  picture(name).paint(&painter, area, Qt::AlignCenter, mode);
}

QCursor pointer(const QString& name) {
  static const QHash<QString, Qt::CursorShape> shapes{
      {"dragcopy.cur", Qt::DragCopyCursor},
      {"hand.cur", Qt::PointingHandCursor},
      {"harrow.cur", Qt::PointingHandCursor},
      {"split.cur", Qt::SplitHCursor},
  };
  return shapes.value(name.toLower(), Qt::ArrowCursor);
}

}  // namespace ui
