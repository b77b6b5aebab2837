#pragma once
// What the documents read of the window: the captions of named controls and
// the entries of the description form's choice lists. The window fills it from
// its controls; tests fill it by hand. Keys are control names in lower case.

#include <QHash>
#include <QString>
#include <QStringList>

struct Formtexte {
    QHash<QString, QString> beschriftungen;
    QHash<QString, QStringList> auswahllisten;

    QString beschriftung(const QString& name) const { return beschriftungen.value(name.toLower()); }
    QStringList auswahlliste(const QString& name) const { return auswahllisten.value(name.toLower()); }

    // The entry a stored choice value names; empty for "", "-1", anything
    // that is not a number, or an index that names no entry of the list.
    QString auswahl(const QString& combo, const QString& gespeicherterWert) const
    {
        bool ok = false;
        const int i = gespeicherterWert.toInt(&ok);
        const QStringList liste = auswahlliste(combo);
        return ok && i >= 0 && i < liste.size() ? liste.at(i) : QString();
    }
};
