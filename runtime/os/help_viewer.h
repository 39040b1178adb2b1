#pragma once

#include <QString>

class QWidget;

namespace os {

// Shows a topic of a help file, or its contents page when `topic` is empty; resources/help/help.qrc lists
// both. There is one viewer, named "help_viewer": it belongs to the latest `owner` and goes with it.
// The viewer itself reports a missing file or topic.
void show_help(QWidget* owner, const QString& help_file, const QString& topic = {});

}  // namespace os
