/*
 * Draws icons from a function at the pixel size asked for, and keeps the results in
 * `QPixmapCache`. A request looks in the cache first, then takes the image from the shared map
 * `ahead` if a worker was started for that key and size, and otherwise draws on the spot.
 * `ahead_guard` covers the map, but is released before waiting for an image.
 */
#include "runtime/ui/vector_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>

#include <future>
#include <map>
#include <mutex>

namespace ui {
namespace {

constexpr double disabled_opacity = 0.42;

// Images drawn ahead that no request has taken yet, by size and key.
std::mutex ahead_guard;
std::map<QString, std::future<QImage>> ahead;

QString ahead_entry(const QString& key, QSize size) {
  return QString("%1x%2 ").arg(size.width()).arg(size.height()) + key;
}

// Removing the entry under the lock gives the image to a single taker. Anyone else gets an invalid
// future, so callers test `valid()` first.
std::future<QImage> take_ahead(const QString& entry) {
  const std::scoped_lock lock(ahead_guard);
  const auto found = ahead.find(entry);
  if (found == ahead.end()) return {};
  std::future<QImage> image = std::move(found->second);
  ahead.erase(found);
  return image;
}

// The same on any thread, since an image drawn ahead must match one drawn on request.
QImage draw_image(QSize size, const drawing& draw) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter, image.rect());
  painter.end();
  return image;
}

void fade(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // The pixels are premultiplied, so the grey shrinks along with the alpha; otherwise it could
      // exceed it. Opaque white becomes 107 in all four channels.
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
    // The picture is rendered at its size on the device, so a painter scaled by 2 gets twice the
    // pixels across instead of a stretched picture.
    painter->drawPixmap(target, rendered(painter->deviceTransform().mapRect(target).size(), mode));
  }

 private:
  // Integer division: a room of 200 x 101 allows 2, so a 2:1 shape, fitted to 200 x 100, fills the
  // spare row too. Below 100 pixels it allows 0.
  static int rounding_gap(QSize room) { return std::max(room.width(), room.height()) / 100; }

  QPixmap rendered(QSize size, QIcon::Mode mode) const {
    const bool disabled = mode == QIcon::Disabled;
    // The modes other than disabled share one entry, since they look the same.
    const QString key =
        QString("picture %1x%2 %3 ").arg(size.width()).arg(size.height()).arg(disabled) + key_;
    QPixmap result;
    if (size.isEmpty() || QPixmapCache::find(key, &result)) return result;

    // The image drawn ahead is not faded. If the disabled mode takes it, a later request in
    // another mode draws its own.
    std::future<QImage> drawn = take_ahead(ahead_entry(key_, size));
    QImage image = drawn.valid() ? drawn.get() : draw_image(size, draw_);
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

drawn_ahead::drawn_ahead(const QString& key, QSize size, drawing draw) : entry_(ahead_entry(key, size)) {
  const std::scoped_lock lock(ahead_guard);
  if (size.isEmpty() || ahead.contains(entry_)) return;
  ahead.emplace(entry_, std::async(std::launch::async,
                                   [size, draw = std::move(draw)] { return draw_image(size, draw); }));
}

drawn_ahead::~drawn_ahead() {
  // If a request has already taken the entry, the waiting was left to its `get`, and the future
  // here is invalid.
  if (const std::future<QImage> unused = take_ahead(entry_); unused.valid()) unused.wait();
}

// Also true from the start for an empty size, which enters nothing in the map.
bool drawn_ahead::taken() const {
  const std::scoped_lock lock(ahead_guard);
  return !ahead.contains(entry_);
}

}  // namespace ui
