#include "ui/fehlerbox.h"

#include "ui/dialoge.h"

#include <QString>

#include <exception>

namespace ui {

bool Fehlerbox::ausfuehren(const std::function<void()>& handler) const
{
    QString grund;
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        grund = QString::fromUtf8(e.what());
    } catch (...) {
        grund = QStringLiteral("unbekannte Ursache");
    }
    // Shown outside the catch block, so that the box's own event loop does not
    // run while an exception is still active.
    m_dialoge.fehler(QStringLiteral("Es ist ein Fehler aufgetreten: ") + grund);
    return false;
}

void Fehlerbox::hinweisen(const QString& text) const
{
    if (m_sammlung) {
        if (!m_sammlung->contains(text))
            m_sammlung->append(text);
        return;
    }
    m_hinweise.zeigen(text, [&] { m_dialoge.nachricht(text); });
}

Hinweissammlung::Hinweissammlung(const Fehlerbox& box) : m_box(box), m_aussen(!box.m_sammlung)
{
    if (m_aussen)
        m_box.m_sammlung = &m_texte;
}

Hinweissammlung::~Hinweissammlung()
{
    if (!m_aussen)
        return;
    m_box.m_sammlung = nullptr;
    // No box while an exception passes: its error box follows, and the
    // notices are lost with the rest of the failed action.
    if (!m_texte.isEmpty() && std::uncaught_exceptions() == 0)
        m_box.hinweisen(m_texte.join(QStringLiteral("\n\n")));
}

}  // namespace ui
