#pragma once
// All tags of one data string, found in a single pass. A record holds some
// hundred tags per section; looking each of them up with DatenAusString would
// search the string once per tag. The values are the same as DatenAusString
// gives: the text between the first opening and the first closing tag of the
// name, empty when the tag is missing or that closing tag does not follow.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

class Tagverzeichnis {
public:
    explicit Tagverzeichnis(const QByteArray& datenstring);

    // The value of the tag; a view into the data string this index holds.
    QByteArrayView wert(QByteArrayView name) const;

private:
    struct Fundstellen {
        qsizetype wertAnfang = -1;  // just after the first "<name>"
        qsizetype schluss = -1;     // start of the first "</name>"
    };
    QByteArray m_daten;  // shared with the caller's string, never changed
    QHash<QByteArrayView, Fundstellen> m_tags;
};
