/*
 * Draws pictures and icons into off-screen images and judges them by their pixels. Two helpers
 * supply the images, one from an icon and one by painting a picture by name, and a third finds the
 * box of visible pixels, so most checks compare boxes, sizes or whole images. Images drawn ahead
 * of need are tested against the same pictures drawn on request, which takes an empty pixmap cache
 * to mean anything.
 */
#include "runtime/ui/pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QPixmapCache>
#include <QSet>

#include <atomic>
#include <thread>

#include "runtime/ui/units.h"
#include "tests/support/printers.h"

namespace {

QImage image_of(const QIcon& icon, QSize size = {32, 32}, QIcon::Mode mode = QIcon::Normal) {
  return icon.pixmap(size, 1, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The smallest box around everything that is not transparent.
QRect inked(const QImage& image) {
  // Uniting a null QRect with a pixel gives that pixel, so the first hit starts the box. A fully
  // transparent image gives an empty box.
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) > 0) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

QImage painted(const QString& name, QSize size, double pixel_ratio = 1) {
  // The image is sized in device pixels while the painter works in logical ones: {32, 32} at a
  // ratio of 2 is a 64 by 64 image, painted through a 32 by 32 rectangle.
  QImage image(size * pixel_ratio, QImage::Format_ARGB32);
  image.setDevicePixelRatio(pixel_ratio);
  // A new QImage has undefined contents, and stray alpha would count as ink.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  ui::paint_picture(painter, QRect(QPoint(), size), name);
  return image;
}

TEST(pictures, every_listed_name_shows_something_in_any_letter_case) {
  const QStringList names = QDir(":/pictures").entryList();
  // An empty listing would let the loop below pass without a check.
  ASSERT_TRUE(names.contains("blank.bmp"));
  for (const QString& name : names) {
    const QIcon icon = ui::picture(name.toUpper());
    ASSERT_FALSE(icon.isNull()) << qPrintable(name);
    EXPECT_EQ(inked(image_of(icon)).isEmpty(), name == "blank.bmp") << qPrintable(name);
  }
}

TEST(pictures, unknown_names_give_nothing) {
  for (const char* name : {"", "missing.bmp", "../fonts/icons.ttf"})
    EXPECT_TRUE(ui::picture(name).isNull()) << name;
  EXPECT_TRUE(inked(painted("missing.bmp", {16, 16})).isEmpty());
}

TEST(pictures, are_centred_in_proportion_and_drawn_at_the_resolution_of_the_device) {
  // The picture gets a 32 pixel square starting at (96 - 32) / 2 = 32, and its ink keeps one pixel
  // clear of each side: 33 to 62 across, 1 to 30 down.
  EXPECT_EQ(inked(painted("exams.bmp", {96, 32})), QRect(33, 1, 30, 30));
  QImage fine = painted("exams.bmp", {32, 32}, 2);
  fine.setDevicePixelRatio(1);
  EXPECT_EQ(fine, painted("exams.bmp", {64, 64}));
  EXPECT_EQ(ui::picture("exams.bmp").pixmap({32, 32}, 2).size(), QSize(64, 64));
}

TEST(pictures, are_pale_and_grey_when_disabled) {
  const QIcon icon = ui::picture("exams.bmp");
  EXPECT_FALSE(image_of(icon).allGray());
  const QImage disabled = image_of(icon, {32, 32}, QIcon::Disabled);
  EXPECT_TRUE(disabled.allGray());
  EXPECT_LT(qAlpha(disabled.pixel(16, 16)), 128);
}

TEST(pictures, the_logon_picture_fills_its_form_and_the_logo_leaves_room_for_the_name) {
  const QSize form = ui::pixels({0, 0, 2725, 1084}).size();
  EXPECT_EQ(inked(painted("login.bmp", form)).size(), form);
  const QImage logo = painted("examora.bmp", ui::pixels({0, 0, 1170, 768}).size());
  // The area copied runs from 390 to the right edge, as 390 + 780 = 1170.
  EXPECT_TRUE(inked(logo.copy(ui::pixels({390, 0, 780, 240}))).isEmpty());
}

TEST(pictures, drawn_ahead_are_the_pixels_drawn_on_request_at_the_size_asked_for) {
  const QSize form = ui::pixels({0, 0, 2725, 1084}).size();
  QPixmapCache::clear();
  const QImage plain = painted("login.bmp", form);
  const QImage fine = painted("login.bmp", form, 2);
  // Without this the paintings above could be served from the cache, and the image drawn ahead
  // would not be needed.
  QPixmapCache::clear();
  const auto ahead = ui::draw_picture_ahead("Login.bmp", form, 2);
  // A ratio of 1 does not match the image drawn ahead at 2, so that one stays untaken until the
  // next painting.
  EXPECT_EQ(painted("login.bmp", form), plain);
  EXPECT_FALSE(ahead->taken());
  EXPECT_EQ(painted("login.bmp", form, 2), fine);
  EXPECT_TRUE(ahead->taken());
  EXPECT_EQ(ui::draw_picture_ahead("missing.bmp", form, 1), nullptr);
}

TEST(vector_icons, take_an_image_drawn_ahead_in_any_mode_and_wait_for_one_not_taken) {
  const auto fill = [](QColor colour) {
    return [colour](QPainter& painter, const QRectF& box) { painter.fillRect(box, colour); };
  };
  const QIcon blue = ui::vector_icon("ahead blue", {1, 1}, fill(Qt::blue));
  {
    // Red under the name of the blue icon shows where the pixels come from: the first request gets
    // the red image, in its disabled form, and the later one is blue again.
    const ui::drawn_ahead red("ahead blue", {8, 8}, fill(Qt::red));
    EXPECT_EQ(image_of(blue, {8, 8}, QIcon::Disabled),
              image_of(ui::vector_icon("ahead red", {1, 1}, fill(Qt::red)), {8, 8}, QIcon::Disabled));
    EXPECT_EQ(image_of(blue, {8, 8}).pixel(4, 4), QColor(Qt::blue).rgb());
  }
  std::atomic<bool> drawn = false;
  {
    // The block ends while the drawing is probably still asleep. The destructor has to wait for
    // it, or the flag would still be false.
    const ui::drawn_ahead slow("ahead blue", {9, 9}, [&](QPainter&, const QRectF&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      drawn = true;
    });
  }
  EXPECT_TRUE(drawn);
}

TEST(icon_strip, every_number_has_a_shape_of_its_own) {
  QSet<QByteArray> shapes;
  for (int index = 1; index <= ui::strip_icon_count; ++index) {
    const QImage image = image_of(ui::strip_icon(index));
    EXPECT_FALSE(inked(image).isEmpty()) << index;
    // Alpha alone is compared, so two icons that differ just in colour count as the same shape.
    const QImage shape = image.convertToFormat(QImage::Format_Alpha8);
    shapes.insert(QByteArray(reinterpret_cast<const char*>(shape.bits()), shape.sizeInBytes()));
  }
  EXPECT_EQ(shapes.size(), ui::strip_icon_count);
  EXPECT_TRUE(ui::strip_icon(0).isNull());
  EXPECT_TRUE(ui::strip_icon(ui::strip_icon_count + 1).isNull());
}

TEST(icon_strip, the_whole_strip_has_each_icon_in_its_cell) {
  const QImage strip = painted("icons.bmp", {280, 938});
  // Cells are 23 by 26 pixels with the icon 5 and 7 in, so row 30, column 8 starts at (189, 787).
  // With twelve cells to a row, counted from zero, it holds number 30 * 12 + 8 + 1 = 369.
  const auto cell = [&](int row, int column) { return strip.copy(23 * column + 5, 26 * row + 7, 16, 16); };
  EXPECT_EQ(inked(cell(30, 8)), inked(image_of(ui::strip_icon(369), {16, 16})));
  EXPECT_EQ(cell(30, 8).pixel(8, 8), image_of(ui::strip_icon(369), {16, 16}).pixel(8, 8));
  EXPECT_FALSE(inked(cell(35, 5)).isEmpty());
  EXPECT_TRUE(inked(cell(35, 6)).isEmpty());
}

}  // namespace
