#pragma once
// One user action may run the same step several times (a step click loads
// its page twice; one page may cut several values): a message it keeps
// producing is shown once per action. The action ends when the event loop
// runs again; a box's own event loop counts, so the mark is set only after
// the box has closed (zeigen).

#include <QObject>
#include <QString>

#include <functional>

namespace ui {

class EinmalJeAktion {
public:
    // Runs `anzeigen` unless `text` was already shown in this action.
    void zeigen(const QString& text, const std::function<void()>& anzeigen);

private:
    QObject m_kontext;  // ends a pending reset with this object
    QString m_gezeigt;
};

}  // namespace ui
