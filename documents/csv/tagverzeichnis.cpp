#include "documents/csv/tagverzeichnis.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

size_t qHash(Tagverzeichnis::Name name, size_t seed) noexcept
{
    const char* p = name.text.data();
    qsizetype n = name.text.size();
    std::uint64_t h = seed ^ (std::uint64_t(n) * 0x9E3779B97F4A7C15ull);
    const auto mischen = [&h](std::uint64_t w) {
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    };
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        mischen(w);
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, p, size_t(n));
    mischen(rest);
    return size_t(h);
}

Tagverzeichnis::Tagverzeichnis(const QList<QByteArray>& namen)
    : m_namen(namen), m_gefragt(namen.size()), m_fund(size_t(namen.size())), m_nachfolger(size_t(namen.size()), -1)
{
    m_plaetze.reserve(m_namen.size());
    for (int i = 0; i < m_namen.size(); ++i)
        m_plaetze.insert(Name{m_namen.at(i)}, i);  // a name given twice keeps its first place
}

int Tagverzeichnis::platz(QByteArrayView name) const
{
    const int p = m_plaetze.value(Name{name}, -1);
    return p < m_gefragt ? p : -1;
}

int Tagverzeichnis::ortDesNamens(QByteArrayView name)
{
    const auto gefunden = m_plaetze.constFind(Name{name});
    if (gefunden != m_plaetze.cend())
        return *gefunden;
    const int p = int(m_namen.size());
    m_namen.append(name.toByteArray());
    m_plaetze.insert(Name{m_namen.constLast()}, p);
    m_nachfolger.push_back(-1);
    return p;
}

void Tagverzeichnis::lesen(const QByteArray& datenstring)
{
    m_daten = datenstring;
    std::fill(m_fund.begin(), m_fund.end(), Fundstellen{});
    const char* d = m_daten.constData();
    const char* ende = d + m_daten.size();
    const auto suchen = [](const char* von, const char* bis, char c) {
        return static_cast<const char*>(std::memchr(von, c, size_t(bis - von)));
    };

    // Every "<...>" whose inside holds neither "<" nor ">" is a tag: the last
    // "<" before a ">" opens it.
    const char* i = d;
    int vorher = -1;          // place of the opening tag before, -1 at the start
    int erwartet = m_erster;  // the place guessed for the next opening tag
    while (i < ende) {
        const char* auf = *i == '<' ? i : suchen(i, ende, '<');
        if (!auf)
            break;

        int p = -1;
        const char* zu = nullptr;
        if (erwartet >= 0) {
            const QByteArray& name = m_namen.at(erwartet);
            const qsizetype n = name.size();
            if (ende - auf > n + 1 && auf[n + 1] == '>' && std::memcmp(auf + 1, name.constData(), size_t(n)) == 0) {
                p = erwartet;
                zu = auf + n + 1;
            }
        }
        if (!zu) {
            zu = suchen(auf + 1, ende, '>');
            if (!zu)
                break;
            while (const char* spaeter = suchen(auf + 1, zu, '<'))
                auf = spaeter;
            if (auf[1] == '/') {
                const int s = platz(QByteArrayView(auf + 2, zu));
                if (s >= 0 && m_fund[size_t(s)].schluss < 0)
                    m_fund[size_t(s)].schluss = auf - d;
                i = zu + 1;
                continue;
            }
            p = ortDesNamens(QByteArrayView(auf + 1, zu));
        }
        (vorher >= 0 ? m_nachfolger[size_t(vorher)] : m_erster) = p;
        vorher = p;
        erwartet = m_nachfolger[size_t(p)];

        i = zu + 1;
        const bool gefragt = p < m_gefragt;
        if (gefragt && m_fund[size_t(p)].wertAnfang < 0)
            m_fund[size_t(p)].wertAnfang = i - d;
        // Mostly the value is followed by its own closing tag: take it here,
        // so it needs no lookup of its own. No tag stands between the two, so
        // closing tags are still taken in the order of the string.
        const char* naechster = suchen(i, ende, '<');
        if (!naechster)
            break;
        const QByteArrayView name(auf + 1, zu);
        const qsizetype laenge = name.size() + 3;
        if (ende - naechster >= laenge && naechster[1] == '/' && naechster[laenge - 1] == '>' &&
            std::memcmp(naechster + 2, name.data(), size_t(name.size())) == 0) {
            if (gefragt && m_fund[size_t(p)].schluss < 0)
                m_fund[size_t(p)].schluss = naechster - d;
            i = naechster + laenge;
        } else {
            i = naechster;
        }
    }
}

QByteArrayView Tagverzeichnis::wert(int platz) const
{
    if (platz < 0 || size_t(platz) >= m_fund.size())
        return {};
    const Fundstellen& f = m_fund[size_t(platz)];
    if (f.wertAnfang < 0 || f.schluss <= f.wertAnfang)
        return {};
    return QByteArrayView(m_daten.constData() + f.wertAnfang, f.schluss - f.wertAnfang);
}
