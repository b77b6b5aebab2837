#pragma once
// Colours in the system's $00BBGGRR notation. This is the one place where
// they are turned into Qt colours.

#include <QColor>
#include <QtGlobal>

namespace ui {

// $001C18B4 becomes RGB(180, 24, 28). kSystemfarbe gives an invalid QColor:
// the caller then uses the platform's own colour for the role in question.
QColor farbe(quint32 bbggrr);

}  // namespace ui
