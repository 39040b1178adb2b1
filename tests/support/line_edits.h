#pragma once

#include <QLineEdit>

// What a single-line field shows, judged by the pixels a user sees.
namespace line_edits {

// From its first letter on, as it would not if it had scrolled. The cursor ends at the end. A field with the
// focus would show where its cursor stands, and so never pass.
bool shows_all(QLineEdit& field);

// How many of `letters`, all of the Basic Multilingual Plane, a plain line edit of the field's size, font and
// echo mode shows without scrolling.
qsizetype fitting(const QLineEdit& field, const QString& letters);

}  // namespace line_edits
