#pragma once

#include <QByteArrayView>
#include <QString>

// Every byte gives one character; the five bytes that the code page leaves unused keep their value.
QChar from_windows_1252(char byte);
QString from_windows_1252(QByteArrayView bytes);
