/*
 * Takes red from the lowest byte, then green and blue, ignoring the top one.
 */
#include "ui/farbe.h"

#include "ui/formbeschreibung.h"

namespace ui {

QColor farbe(quint32 bbggrr)
{
    if (bbggrr == kSystemfarbe)
        return {};
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

}  // namespace ui
