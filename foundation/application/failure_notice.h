#pragma once

#include <QString>

// Tells the user of SQLCA's last failure once the event in progress is over. One action may read many
// times, and with the server gone every read fails: all its notices make one box, which has the first text
// and the first reason that were given.
void post_failure_notice(const QString& title = {}, const QString& text = {});
