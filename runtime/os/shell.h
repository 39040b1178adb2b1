#pragma once

#include <QString>

namespace os {

// Hands a web or "mailto:" address to the user's browser or mail program; "www.example.org" is taken as a
// web address. False for any other kind of address, and when nothing opens it.
// A test catches the address with QDesktopServices::setUrlHandler.
bool shell_open(const QString& address);

}  // namespace os
