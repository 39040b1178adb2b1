#include "runtime/ui/pictures.h"

#include <QFileInfo>
#include <QHash>
#include <QSvgRenderer>

#include <memory>

#include "runtime/ui/icon_strip.h"
#include "runtime/ui/vector_icon.h"

namespace ui {
namespace {

QString path_of(const QString& name) { return ":/pictures/" + name; }

QIcon load_picture(const QString& name) {
  if (name == "icons.bmp") return whole_icon_strip();
  const QString path = path_of(name);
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

std::unique_ptr<drawn_ahead> draw_picture_ahead(const QString& name, QSize room, double pixel_ratio) {
  const QString key = name.toLower();
  const QIcon icon = picture(key);
  if (icon.isNull() || key == "icons.bmp") return nullptr;
  // The size that painting asks for: the area fitted to the picture, fitted again, on the device.
  const QSize size = icon.actualSize(icon.actualSize(room)) * pixel_ratio;
  // The worker reads the file again, for a renderer of its own.
  drawing draw = [path = path_of(key)](QPainter& painter, const QRectF& box) {
    QSvgRenderer renderer(path);
    renderer.render(&painter, box);
  };
  return std::make_unique<drawn_ahead>(key, size, std::move(draw));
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
