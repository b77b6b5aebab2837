#pragma once
// The bytes of a document being built, written through a cursor: room is made
// before each piece (growing the array at most by doubling), and the array is
// cut to what was written at the end. Cheaper than appending to a QByteArray
// piece by piece, which the documents do some hundred thousand times.

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>
#include <cstring>

class Ausgabe {
public:
    // The cursor, with room for at least `n` bytes behind it.
    char* platz(qsizetype n)
    {
        if (m_daten.size() - m_laenge < n)
            m_daten.resize(std::max(2 * m_daten.size(), m_laenge + n));
        return m_daten.data() + m_laenge;
    }
    // Ends the piece written from platz() at `ende`.
    void weiter(const char* ende) { m_laenge = ende - m_daten.constData(); }

    void anhaengen(QByteArrayView text)
    {
        char* z = platz(text.size());
        if (!text.isEmpty())
            std::memcpy(z, text.data(), size_t(text.size()));
        weiter(z + text.size());
    }

    qsizetype laenge() const { return m_laenge; }

    QByteArray fertig()
    {
        m_daten.truncate(m_laenge);
        return std::move(m_daten);
    }

private:
    QByteArray m_daten;
    qsizetype m_laenge = 0;
};
