#include "runtime/ui/vector_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>

namespace ui {
namespace {

constexpr double disabled_opacity = 0.42;

void fade(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int grey = qGray(line[x]) * disabled_opacity;
      line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * disabled_opacity);
    }
  }
}

class vector_engine : public QIconEngine {
 public:
  vector_engine(QString key, QSize shape, drawing draw)
      : key_(std::move(key)), shape_(shape), draw_(std::move(draw)) {}

  QIconEngine* clone() const override { return new vector_engine(key_, shape_, draw_); }

  QSize actualSize(const QSize& room, QIcon::Mode, QIcon::State) override {
    const QSize fitted = shape_.scaled(room, Qt::KeepAspectRatio);
    // A box made for the picture can be off its proportions by rounding; that must not leave a seam.
    const QSize gap = room - fitted;
    return gap.width() + gap.height() <= rounding_gap(room) ? room : fitted;
  }

  QPixmap pixmap(const QSize& room, QIcon::Mode mode, QIcon::State state) override {
    return rendered(actualSize(room, mode, state), mode);
  }

  void paint(QPainter* painter, const QRect& area, QIcon::Mode mode, QIcon::State state) override {
    const QSize size = actualSize(area.size(), mode, state);
    const QSize gap = area.size() - size;
    const QRect target(area.topLeft() + QPoint(gap.width() / 2, gap.height() / 2), size);
    painter->drawPixmap(target, rendered(painter->deviceTransform().mapRect(target).size(), mode));
  }

 private:
  static int rounding_gap(QSize room) { return std::max(room.width(), room.height()) / 100; }

  QPixmap rendered(QSize size, QIcon::Mode mode) const {
    const bool disabled = mode == QIcon::Disabled;
    const QString key =
        QString("picture %1x%2 %3 ").arg(size.width()).arg(size.height()).arg(disabled) + key_;
    QPixmap result;
    if (size.isEmpty() || QPixmapCache::find(key, &result)) return result;

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw_(painter, image.rect());
    painter.end();
    if (disabled) fade(image);

    result = QPixmap::fromImage(image);
    QPixmapCache::insert(key, result);
    return result;
  }

  QString key_;
  QSize shape_;
  drawing draw_;
};

}  // namespace

QIcon vector_icon(const QString& key, QSize shape, drawing draw) {
  return QIcon(new vector_engine(key, shape, std::move(draw)));
}

}  // namespace ui
