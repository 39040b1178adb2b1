#pragma once

#include <QString>

// INI files in the program's folder under XDG_CONFIG_HOME, named by their bare file name.
namespace os {

QString config_folder();
QString data_folder();

bool profile_has_section(const QString& file, const QString& section);

// Section and key are found in any letter case. The value is the rest of its line, trimmed.
QString profilestring(const QString& file, const QString& section, const QString& key,
                      const QString& fallback = {});

}  // namespace os
