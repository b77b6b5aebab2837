#include "documents/csv/tagverzeichnis.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {

std::uint64_t wort(const char* p)
{
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

std::uint32_t halbwort(const char* p)
{
    std::uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

// Whether the n >= 1 bytes at a and b are the same. Tags are some 20 to 40
// bytes: a few blocks settle it, with no call of memcmp, the last block
// overlapping the one before instead of a tail loop. It must be inlined, or
// the call costs what it saves.
inline bool gleich(const char* a, const char* b, qsizetype n)
{
#if defined(__SSE2__)
    // Sixteen bytes at a time, as memcmp would, without its call.
    if (n >= 16) {
        const auto block = [](const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
        // The first and the last block cover up to 32 bytes; only longer
        // names need the blocks between.
        __m128i gleiche = _mm_and_si128(_mm_cmpeq_epi8(block(a), block(b)),
                                        _mm_cmpeq_epi8(block(a + n - 16), block(b + n - 16)));
        for (qsizetype k = 16; k < n - 16; k += 16)
            gleiche = _mm_and_si128(gleiche, _mm_cmpeq_epi8(block(a + k), block(b + k)));
        return _mm_movemask_epi8(gleiche) == 0xFFFF;
    }
#endif
    if (n >= 8) {
        std::uint64_t unterschied = wort(a + n - 8) ^ wort(b + n - 8);
        for (qsizetype k = 0; k < n - 8; k += 8)
            unterschied |= wort(a + k) ^ wort(b + k);
        return unterschied == 0;
    }
    if (n >= 4)
        return ((halbwort(a) ^ halbwort(b)) | (halbwort(a + n - 4) ^ halbwort(b + n - 4))) == 0;
    // One to three bytes: the first, the middle and the last are all of them.
    return a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1];
}

// The first "<" in [von, bis), nullptr if there is none. Most values are a
// few bytes long: one test of the next sixteen bytes finds their end before
// a call of memchr would have started; longer values are left to memchr.
inline const char* naechstesAuf(const char* von, const char* bis)
{
#if defined(__SSE2__)
    if (bis - von >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(von));
        const int treffer = _mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8('<')));
        if (treffer)
            return von + std::countr_zero(unsigned(treffer));
        von += 16;
    }
#endif
    return von < bis ? static_cast<const char*>(std::memchr(von, '<', size_t(bis - von))) : nullptr;
}

// Writes "</name>" at `ziel`, returns the end.
char* schlusstagSchreiben(QByteArrayView name, char* ziel)
{
    *ziel++ = '<';
    *ziel++ = '/';
    ziel = std::copy(name.begin(), name.end(), ziel);
    *ziel++ = '>';
    return ziel;
}

}  // namespace

Tagverzeichnis::Tagverzeichnis(const QList<QByteArray>& namen) : m_gefragt(namen.size()), m_fund(size_t(namen.size()))
{
    // The closing tags of the names asked for, one after the other in a
    // single block: documents make a Tagverzeichnis for every table, and one
    // allocation costs less than one per name.
    qsizetype gesamt = 0;
    for (const QByteArray& name : namen)
        gesamt += name.size() + 3;
    m_schluesse = QByteArray(gesamt, Qt::Uninitialized);
    char* z = m_schluesse.data();
    for (const QByteArray& name : namen)
        z = schlusstagSchreiben(name, z);

    // A record's sections hold more tags than those asked for (the ticks of
    // detail features, among others): room for as many again from the start
    // spares growing the table while the first string is read.
    m_plaetze.reserve(2 * namen.size());
    m_orte.reserve(size_t(2 * namen.size()));
    const char* schluss = m_schluesse.constData();
    for (const QByteArray& name : namen) {
        const int p = int(m_orte.size());
        // One lookup for both cases: operator[] adds a name not there yet.
        const qsizetype bekannt = m_plaetze.size();
        int& platz = m_plaetze[Name{QByteArrayView(schluss + 2, name.size())}];
        if (m_plaetze.size() > bekannt)
            platz = p;
        else
            m_doppelt.push_back({p, platz});  // found by its first place, read at both
        m_orte.push_back({schluss, name.size(), -1, platz});
        schluss += name.size() + 3;
    }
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
    const int p = int(m_orte.size());
    // The bytes of a QByteArray stay where they are when the list grows.
    QByteArray schlusstag(name.size() + 3, Qt::Uninitialized);
    schlusstagSchreiben(name, schlusstag.data());
    m_weitereSchluesse.append(schlusstag);
    const char* schluss = m_weitereSchluesse.constLast().constData();
    m_orte.push_back({schluss, name.size(), -1, p});
    m_fund.emplace_back();
    m_plaetze.insert(Name{QByteArrayView(schluss + 2, name.size())}, p);
    return p;
}

void Tagverzeichnis::lesen(const QByteArray& datenstring)
{
    m_daten = datenstring;
    // Only the places asked for are ever read back: those of the other names
    // are written but need no clearing.
    std::fill(m_fund.begin(), m_fund.begin() + m_gefragt, Fundstellen{});
    const char* d = m_daten.constData();
    const char* ende = d + m_daten.size();
    const auto suchen = [](const char* von, const char* bis, char c) {
        return static_cast<const char*>(std::memchr(von, c, size_t(bis - von)));
    };
    // In locals: the compiler cannot tell that the stores below leave the
    // members alone and would load them again for every tag. Only a name met
    // for the first time moves them.
    Ort* orte = m_orte.data();
    Fundstellen* fund = m_fund.data();

    // Every "<...>" whose inside holds neither "<" nor ">" is a tag: the last
    // "<" before a ">" opens it.
    const char* i = d;
    int vorher = -1;          // place of the opening tag before, -1 at the start
    int* folge = &m_erster;   // where the place of the next opening tag is noted
    int erwartet = m_erster;  // the place guessed for the next opening tag
    while (i < ende) {
        const char* auf = *i == '<' ? i : suchen(i, ende, '<');
        if (!auf)
            break;

        // Whether the opening tag of the place stands at auf; "name>" is its
        // closing tag without the "</".
        const auto oeffnet = [&](int platz) {
            const Ort& o = orte[platz];
            return ende - auf > o.laenge + 1 && gleich(auf + 1, o.schluss + 2, o.laenge + 1);
        };
        int p = -1;
        if (erwartet >= 0 && oeffnet(erwartet))
            p = erwartet;
        // A tag that the string before left out, as a feature not ticked
        // there: often its place is the next one after the tag before, as the
        // names are given and met in the order in which strings hold them.
        // That place may be the second place of a name asked for twice,
        // whose values are those of its first.
        else if (const int naechsterPlatz = vorher + 1;
                 naechsterPlatz != erwartet && naechsterPlatz < int(m_orte.size()) && oeffnet(naechsterPlatz))
            p = orte[naechsterPlatz].werteplatz;
        const char* zu = p >= 0 ? auf + orte[p].laenge + 1 : nullptr;
        if (!zu) {
            zu = suchen(auf + 1, ende, '>');
            if (!zu)
                break;
            while (const char* spaeter = suchen(auf + 1, zu, '<'))
                auf = spaeter;
            if (auf[1] == '/') {
                const int s = platz(QByteArrayView(auf + 2, zu));
                if (s >= 0 && !fund[s].schluss)
                    fund[s].schluss = auf;
                i = zu + 1;
                continue;
            }
            p = ortDesNamens(QByteArrayView(auf + 1, zu));
            orte = m_orte.data();
            fund = m_fund.data();
            if (vorher >= 0)
                folge = &orte[vorher].nachfolger;
        }
        *folge = p;
        vorher = p;
        Ort& ort = orte[p];
        folge = &ort.nachfolger;
        erwartet = ort.nachfolger;

        i = zu + 1;
        Fundstellen& f = fund[p];
        if (!f.wert)
            f.wert = i;
        // Mostly the value is followed by its own closing tag: take it here,
        // so it needs no lookup of its own. No tag stands between the two, so
        // closing tags are still taken in the order of the string.
        const char* naechster = naechstesAuf(i, ende);
        if (!naechster)
            break;
        const qsizetype laenge = ort.laenge + 3;
        if (ende - naechster >= laenge && gleich(naechster, ort.schluss, laenge)) {
            if (!f.schluss)
                f.schluss = naechster;
            i = naechster + laenge;
        } else {
            i = naechster;
        }
    }
    for (const auto& [p, erster] : m_doppelt)
        m_fund[size_t(p)] = m_fund[size_t(erster)];
}

QByteArrayView Tagverzeichnis::wert(int platz) const
{
    if (platz < 0 || platz >= m_gefragt)
        return {};
    const Fundstellen& f = m_fund[size_t(platz)];
    if (!f.wert || !f.schluss || f.schluss <= f.wert)
        return {};
    return QByteArrayView(f.wert, f.schluss);
}
