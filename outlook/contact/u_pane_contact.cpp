#include "outlook/contact/u_pane_contact.h"

#include <QKeyEvent>

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "runtime/os/profile.h"
#include "runtime/os/shell.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/look.h"
#include "runtime/ui/pictures.h"
#include "runtime/ui/units.h"

namespace {

constexpr box pane{0, 0, 2665, 1952};
constexpr int link_x = 700;
constexpr int link_width = 1400;
constexpr int line_height = 88;
constexpr int caption_gap = 40;
constexpr int explanation_height = 210;
constexpr int link_color = colors::rgb(0, 0, 255);
const typeface entry_font{.points = 12, .bold = true};
const QString mail = "mailto:";

QString address(const QString& key, const QString& fallback) {
  return os::profilestring(gnv_app->is_userinifile, "CONTACT", key, fallback);
}

}  // namespace

u_pane_contact::link::link(QWidget* pane, const QString& address, QString scheme)
    : u_st(pane, {}, address), scheme_(std::move(scheme)) {
  setFont(ui::font_of(entry_font));
  ui::set_colors(this, link_color, colors::transparent);
  setCursor(ui::pointer("harrow.cur"));
  setMouseTracking(true);
  setFocusPolicy(Qt::TabFocus);
}

void u_pane_contact::link::of_setunderline(bool on) {
  QFont shown = font();
  shown.setUnderline(on);
  setFont(shown);
}

void u_pane_contact::link::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) clicked();
}

void u_pane_contact::link::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) return clicked();
  u_st::keyPressEvent(event);
}

void u_pane_contact::link::clicked() const {
  const ui::busy_pointer busy;
  os::shell_open(scheme_ + text());
}

u_pane_contact::u_pane_contact()
    : st_support(this, address("Support", "support@example.com"), mail),
      st_sales(this, address("Sales", "sales@example.com"), mail),
      st_feedback(this, address("Feedback", "feedback@example.com"), mail),
      st_general(this, address("General", "info@example.com"), mail),
      st_website(this, address("Website", "www.example.com"), {}) {
  ui::place(this, pane);
  ui::set_background(this, colors::window);
  setMouseTracking(true);

  new u_p(this, {link_x - caption_gap - 380, 70, 380, 332}, "dravo-v1.bmp");
  add_label({link_x, 156, link_width, 160}, "Korvane", {.points = 24, .bold = true},
            Qt::AlignLeft | Qt::AlignVCenter);
  add_entry(490, "Support:", st_support,
            "For technical queries, including problems logging in or reporting an error you receive when "
            "using Examora.");
  add_entry(790, "Sales:", st_sales);
  add_entry(960, "Feedback:", st_feedback,
            "We want to provide you with the most useful product possible, so your feedback on any "
            "problems, features, improvements, suggestions, comments and concerns is very important to us.");
  add_entry(1320, "General Inqury:", st_general, "Email us on this address for all other inquiries.");
  add_entry(1560, "Web:", st_website);
  st_website.resize(width(), st_website.height());
}

void u_pane_contact::add_entry(int y, const QString& caption, link& address, const QString& explanation) {
  add_label({0, y, link_x - caption_gap, line_height}, caption, entry_font,
            Qt::AlignRight | Qt::AlignVCenter);
  ui::place(&address, {link_x, y, link_width, line_height});
  if (explanation.isEmpty()) return;
  add_label({link_x, y + line_height, pane.width - link_x, explanation_height}, explanation, {.points = 10},
            Qt::AlignLeft | Qt::AlignTop)
      ->setWordWrap(true);
}

// To the mouse a label is part of the pane.
u_st* u_pane_contact::add_label(const box& place, const QString& text, const typeface& font,
                                Qt::Alignment alignment) {
  auto* label = new u_st(this, place, text);
  label->setAlignment(alignment);
  label->setFont(ui::font_of(font));
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

void u_pane_contact::mouseMoveEvent(QMouseEvent* /*event*/) {
  for (link* each : {&st_support, &st_sales, &st_feedback, &st_general, &st_website})
    each->of_setunderline(each->hasFocus());
}
