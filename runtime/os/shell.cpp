/*
 * Completes the typed address to a URL first, so that the scheme check sees what will really be
 * opened.
 */
#include "runtime/os/shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace os {

bool shell_open(const QString& address) {
  const QUrl url = QUrl::fromUserInput(address);
  const QStringList link_schemes{"http", "https", "mailto"};
  return link_schemes.contains(url.scheme()) && QDesktopServices::openUrl(url);
}

}  // namespace os
