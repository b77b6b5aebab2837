/*
 * Turns a dialog's filter string into the list of name filters Qt's file dialog takes.
 */
#include "ui/dateidialog.h"

namespace ui {

QStringList DateiDialog::qtFilter() const
{
    // "Text|*.a;*.b|..." -> "Text (*.a *.b)", ...
    const QStringList teile = m_filter.split(QLatin1Char('|'));
    QStringList filter;
    // A description without a pattern is dropped: "A|*.a|B" gives only "A (*.a)".
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        QString muster = teile[i + 1];
        muster.replace(QLatin1Char(';'), QLatin1Char(' '));
        muster = muster.simplified();
        const QString klammer = QLatin1Char('(') + muster + QLatin1Char(')');
        filter << (teile[i].contains(klammer) ? teile[i] : teile[i] + QLatin1Char(' ') + klammer);
    }
    return filter;
}

}  // namespace ui
