/*
 * Draws from Qt's global generator, giving 0 for an empty or negative range.
 */
#include "ui/zufall.h"

#include <QRandomGenerator>

namespace ui {

Zufall systemZufall()
{
    return [](int bereich) { return bereich <= 0 ? 0 : int(QRandomGenerator::global()->bounded(bereich)); };
}

}  // namespace ui
