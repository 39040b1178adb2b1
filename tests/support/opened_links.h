#pragma once

#include <QDesktopServices>
#include <QUrl>

// While it lives, links are collected here instead of reaching the desktop.
class opened_links : public QObject {
  Q_OBJECT

 public:
  opened_links() {
    for (const char* scheme : schemes) QDesktopServices::setUrlHandler(scheme, this, "collect");
  }
  ~opened_links() override {
    for (const char* scheme : schemes) QDesktopServices::unsetUrlHandler(scheme);
  }

  Q_INVOKABLE void collect(const QUrl& url) { addresses.append(url.toString()); }

  QStringList addresses;

 private:
  static constexpr const char* schemes[] = {"http", "https", "mailto", "file"};
};
