#include "documents/csv/tagverzeichnis.h"

Tagverzeichnis::Tagverzeichnis(const QByteArray& datenstring) : m_daten(datenstring)
{
    // Every "<...>" whose inside holds neither "<" nor ">" is a tag: the last
    // "<" before each ">" opens it. "</name>" closes `name`; as a text it is
    // also the opening tag of the name "/name", which a search would find too.
    const char* d = m_daten.constData();
    const qsizetype n = m_daten.size();
    m_tags.reserve(n / 48);
    qsizetype auf = -1;
    for (qsizetype i = 0; i < n; ++i) {
        if (d[i] == '<') {
            auf = i;
        } else if (d[i] == '>' && auf >= 0) {
            const QByteArrayView inhalt(d + auf + 1, i - auf - 1);
            Fundstellen& f = m_tags[inhalt];
            if (f.wertAnfang < 0)
                f.wertAnfang = i + 1;
            if (inhalt.startsWith('/')) {
                Fundstellen& g = m_tags[inhalt.sliced(1)];
                if (g.schluss < 0)
                    g.schluss = auf;
            }
            auf = -1;
        }
    }
}

QByteArrayView Tagverzeichnis::wert(QByteArrayView name) const
{
    const auto it = m_tags.constFind(name);
    if (it == m_tags.cend() || it->wertAnfang < 0 || it->schluss <= it->wertAnfang)
        return {};
    return QByteArrayView(m_daten.constData() + it->wertAnfang, it->schluss - it->wertAnfang);
}
