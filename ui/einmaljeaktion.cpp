/*
 * Suppresses a text equal to the last one shown until a zero-delay timer clears it.
 */
#include "ui/einmaljeaktion.h"

#include <QTimer>

namespace ui {

void EinmalJeAktion::zeigen(const QString& text, const std::function<void()>& anzeigen)
{
    if (text == m_gezeigt)
        return;
    anzeigen();
    m_gezeigt = text;
    QTimer::singleShot(0, &m_kontext, [this] { m_gezeigt.clear(); });
}

}  // namespace ui
