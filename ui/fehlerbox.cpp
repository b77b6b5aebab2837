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
    m_hinweise.zeigen(text, [&] { m_dialoge.nachricht(text); });
}

}  // namespace ui
