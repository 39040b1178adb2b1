#pragma once

#include "foundation/controls/standard_controls.h"
#include "runtime/core/typeface.h"

// The maker's logo, web site and mail addresses, from section CONTACT of the profile.
class u_pane_contact : public QWidget {
 public:
  // Shows an address, and hands it to the desktop on a click, Enter or Space.
  class link : public u_st {
   public:
    link(QWidget* pane, const QString& address, QString scheme);

    void of_setunderline(bool on);

   protected:
    void mouseMoveEvent(QMouseEvent* /*event*/) override { of_setunderline(true); }
    void focusInEvent(QFocusEvent* /*event*/) override { of_setunderline(true); }
    void focusOutEvent(QFocusEvent* /*event*/) override { of_setunderline(false); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* /*event*/) override {}  // its first click has opened the address
    void keyPressEvent(QKeyEvent* event) override;

   private:
    void clicked() const;

    QString scheme_;
  };

  u_pane_contact();

  link st_support;
  link st_sales;
  link st_feedback;
  link st_general;
  link st_website;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void add_entry(int y, const QString& caption, link& address, const QString& explanation = {});
  u_st* add_label(const box& place, const QString& text, const typeface& font, Qt::Alignment alignment);
};
