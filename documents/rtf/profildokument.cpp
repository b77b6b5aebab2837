#include "documents/rtf/profildokument.h"

#include "app/einstellungen.h"
#include "data/datenstring.h"
#include "documents/ausgabe.h"
#include "documents/csv/tagverzeichnis.h"
#include "documents/rtf/rtfvorlagen.h"

#include <QByteArrayView>

#include <optional>

#include <cstdint>
#include <cstring>

namespace {

// The tags of the description (section 0) that the frame reads: those in the
// places of the fixed lines with a record, and those of the values that the
// frame composes from several tags. A tag missing here is read all the same,
// only by a search of its own.
const QList<QByteArray>& beschreibungstags()
{
    static const QList<QByteArray> namen = [] {
        QList<QByteArray> n{"Qualifikation-Sonstige", "Voll-/Teilzeit", "Vollzeit-Zeiten", "Teilzeit-Zeiten",
                            "Gleitzeit", "Gleitzeit-Zeiten", "Flexibel", "Unregelmäßig", "Samstag", "Sonntag",
                            "Bereitschaft", "Arbeitszeit-Sonstige", "Schichtarbeit", "Schichtarbeit-Sonstige",
                            "Schichtsystem", "Einzel-/Gemeinschaftsarbeitsplatz", "Anzahl Personen"};
        const auto dazu = [&n](QByteArrayView name) {
            if (!n.contains(name))
                n << name.toByteArray();
        };
        const auto ausZeilen = [&dazu](const char* const* zeilen, int anzahl) {
            for (int i = 0; i < anzahl; ++i) {
                const QByteArrayView zeile(zeilen[i]);
                for (qsizetype anfang = zeile.indexOf('$'); anfang >= 0;) {
                    const qsizetype ende = zeile.indexOf('$', anfang + 1);
                    const QByteArrayView stelle = zeile.sliced(anfang + 1, ende - anfang - 1);
                    if (stelle.startsWith("W:") || stelle.startsWith("F:"))
                        dazu(stelle.sliced(2));
                    if (stelle.startsWith("A:"))
                        dazu(stelle.sliced(2, stelle.lastIndexOf(':') - 2));
                    anfang = zeile.indexOf('$', ende + 1);
                }
            }
        };
        using namespace RtfVorlagen;
        ausZeilen(Seite1, Seite1Zeilen);
        ausZeilen(Profilkopf, ProfilkopfZeilen);
        ausZeilen(Abschluss, AbschlussZeilen);
        return n;
    }();
    return namen;
}

// "\uN\'3f": N is the UTF-16 code unit as a signed 16-bit number, "?" the
// fallback for readers without Unicode.
void unicodeEscape(QByteArray& aus, char16_t einheit)
{
    aus += "\\u";
    aus += QByteArray::number(static_cast<qint16>(einheit));
    aus += "\\'3f";
}

// The footer notice as 7-bit text: Latin-1 letters as hex escapes of their
// Windows-1252 code, anything else as a Unicode escape.
QByteArray fusszeile()
{
    QByteArray aus;
    for (const QChar c : QString::fromUtf8(Einstellungen::Fusszeile)) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            if (u == '\\' || u == '{' || u == '}')
                aus += '\\';
            aus += char(u);
        } else if (u >= 0xA0 && u <= 0xFF) {
            aus += "\\'" + QByteArray::number(u, 16).rightJustified(2, '0');
        } else {
            unicodeEscape(aus, u);
        }
    }
    return aus;
}

// Fills the places "$NAME$" of one fixed line.
class Vorlage {
public:
    Vorlage(Profilart art, const Taetigkeitsprofil* profil, const Formtexte* texte)
        : m_art(art), m_profil(profil), m_texte(texte)
    {
        if (profil) {
            m_beschreibung.emplace(beschreibungstags());
            m_beschreibung->lesen((*profil)[0]);
        }
    }

    // `zeile` is one of the fixed lines, which live as long as the program: a
    // line without places goes into the document as it stands, without a copy.
    QByteArray ausfuellen(const char* zeile) const
    {
        const QByteArrayView vorlage(zeile);
        if (!vorlage.contains('$'))
            return QByteArray::fromRawData(vorlage.data(), vorlage.size());
        QByteArray aus;
        qsizetype pos = 0;
        while (true) {
            const qsizetype anfang = vorlage.indexOf('$', pos);
            if (anfang < 0)
                break;
            const qsizetype ende = vorlage.indexOf('$', anfang + 1);
            Q_ASSERT(ende > anfang);
            aus += vorlage.sliced(pos, anfang - pos);
            aus += stelle(vorlage.sliced(anfang + 1, ende - anfang - 1));
            pos = ende + 1;
        }
        aus += vorlage.sliced(pos);
        return aus;
    }

private:
    bool kurz() const { return m_art == Profilart::Kurzprofil; }
    // A value of the description as DatenAusString reads it; a view of the
    // record's bytes, which the places copy.
    QByteArray w(QByteArrayView tag) const
    {
        const int platz = m_beschreibung->platz(tag);
        if (platz < 0)
            return DatenAusString((*m_profil)[0], tag.toByteArray());
        const QByteArrayView wert = m_beschreibung->wert(platz);
        return QByteArray::fromRawData(wert.data(), wert.size());
    }
    QByteArray beschriftung(QByteArrayView control) const
    {
        return RtfWert(m_texte->beschriftung(QString::fromUtf8(control)));
    }
    QByteArray auswahl(QByteArrayView tag, QByteArrayView combo) const
    {
        return RtfWert(m_texte->auswahl(QString::fromUtf8(combo), QString::fromUtf8(w(tag))));
    }

    QByteArray stelle(QByteArrayView name) const
    {
        if (name.startsWith("B:"))
            return beschriftung(name.sliced(2));
        if (name.startsWith("W:"))
            return RtfWert(w(name.sliced(2)));
        if (name.startsWith("F:"))
            return RtfWertFlach(w(name.sliced(2)));
        if (name.startsWith("A:")) {
            const QByteArrayView rest = name.sliced(2);
            const qsizetype trenner = rest.indexOf(':');
            return auswahl(rest.first(trenner), rest.sliced(trenner + 1));
        }
        if (name == "FUSSZEILE")
            return fusszeile();
        if (name == "TITEL")
            return kurz() ? RtfVorlagen::TitelKurzprofil : RtfVorlagen::TitelDetailprofil;
        // The detail profile writes every row of page 1 without "\trrh-0".
        if (name == "ZEILE_A")
            return ausfuellen(kurz() ? RtfVorlagen::ZeileA : RtfVorlagen::ZeileB);
        if (name == "ZEILE_B")
            return RtfVorlagen::ZeileB;
        if (name == "ZEILENHOEHE")
            return kurz() ? "\\trrh-0" : "";
        if (name == "ZEILENABSTAND")
            return kurz() ? "360" : "276";
        if (name == "UNTERNEHMEN_ABSTAND")
            return kurz() ? "50" : "170";
        if (name == "ARBEITSPLATZ_LEER")
            return kurz() ? " " : "";
        if (name == "ABSTAND_NACH")
            return kurz() ? "100" : "50";
        if (name == "QUALIFIKATION_SONSTIGE")
            return qualifikationSonstige();
        if (name == "ARBEITSZEIT")
            return arbeitszeit();
        if (name == "ARBEITSZEITMERKMALE")
            return arbeitszeitmerkmale();
        if (name == "SCHICHTARBEIT")
            return schichtarbeit();
        if (name == "ARBEITSPLATZ")
            return arbeitsplatz();
        Q_ASSERT_X(false, "Vorlage", "unknown place in a fixed line");
        return {};
    }

    QByteArray qualifikationSonstige() const
    {
        const QByteArray sonstige = w("Qualifikation-Sonstige");
        return sonstige.isEmpty() ? QByteArray("}") : "(Sonstige: " + RtfWert(sonstige) + ")}";
    }

    // Follows "Voll-/Teilzeit" in the working-time cell; the hours end the
    // line early, which RTF does not show.
    QByteArray arbeitszeit() const
    {
        QByteArray aus;
        const QByteArray art = w("Voll-/Teilzeit");
        const QByteArray vollzeit = w("Vollzeit-Zeiten");
        const QByteArray teilzeit = w("Teilzeit-Zeiten");
        if (art == "Vollzeit" && !vollzeit.isEmpty())
            aus += ": " + RtfWert(vollzeit) + "\r\n";
        if (art == "Teilzeit" && !teilzeit.isEmpty())
            aus += ": " + RtfWert(teilzeit) + "\r\n";
        if (w("Gleitzeit") == "ja") {
            aus += "; Gleitzeit";
            const QByteArray gleitzeit = w("Gleitzeit-Zeiten");
            if (!gleitzeit.isEmpty())
                aus += ": " + RtfWert(gleitzeit);
        }
        return aus;
    }

    QByteArray arbeitszeitmerkmale() const
    {
        static const std::pair<const char*, const char*> merkmale[] = {
            {"Flexibel", "taetigkeit_arbeitszeit_flexibel_check"},
            {"Unregelmäßig", "taetigkeit_arbeitszeit_unregelmaessig_check"},
            {"Samstag", "taetigkeit_arbeitszeit_samstag_check"},
            {"Sonntag", "taetigkeit_arbeitszeit_sonntag_check"},
            {"Bereitschaft", "taetigkeit_arbeitszeit_bereitschaft_check"},
        };
        QByteArray liste;
        auto anhaengen = [&liste](const QByteArray& text) {
            if (!liste.isEmpty())
                liste += ", ";
            liste += text;
        };
        for (const auto& [tag, check] : merkmale)
            if (w(tag) == "ja")
                anhaengen(beschriftung(check));
        const QByteArray sonstige = w("Arbeitszeit-Sonstige");
        if (!sonstige.isEmpty())
            anhaengen(RtfWert(sonstige));
        return liste;
    }

    QByteArray schichtarbeit() const
    {
        const QByteArray schicht = w("Schichtarbeit");
        if (schicht != "ja")
            return RtfWert(schicht);
        const QByteArray sonstige = w("Schichtarbeit-Sonstige");
        if (!sonstige.isEmpty())
            return RtfWert(sonstige);
        return auswahl("Schichtsystem", "taetigkeit_schichtarbeit_schichtsystem_combo");
    }

    QByteArray arbeitsplatz() const
    {
        const QByteArray platz = w("Einzel-/Gemeinschaftsarbeitsplatz");
        if (platz == "Gemeinschaftsarbeitsplatz")
            return "Gemeinschaftsarbeitsplatz mit " + RtfWert(w("Anzahl Personen")) + " Person(en)";
        if (platz == "Einzelarbeitsplatz")
            return platz;
        return {};
    }

    Profilart m_art;
    const Taetigkeitsprofil* m_profil;
    const Formtexte* m_texte;
    std::optional<Tagverzeichnis> m_beschreibung;  // section 0 of the record, read once
};

void zeilenAusfuellen(RtfZeilen& zeilen, const Vorlage& vorlage, const char* const* anfang, int anzahl)
{
    for (int i = 0; i < anzahl; ++i)
        zeilen << vorlage.ausfuellen(anfang[i]);
}

}  // namespace

namespace {

// `utf8` with "\", "{" and "}" escaped and, with `flach`, every CR LF as "; ".
void wertAnhaengen(Ausgabe& aus, QByteArrayView utf8, bool flach)
{
    const char* p = utf8.data();
    const char* const ende = p + utf8.size();
    const char* lauf = p;  // the start of the bytes not yet written
    for (; p < ende; ++p) {
        if (*p == '\\' || *p == '{' || *p == '}') {
            aus.anhaengen(QByteArrayView(lauf, p));
            aus.anhaengen("\\");
            lauf = p;
        } else if (flach && *p == '\r' && p + 1 < ende && p[1] == '\n') {
            aus.anhaengen(QByteArrayView(lauf, p));
            aus.anhaengen("; ");
            ++p;
            lauf = p + 1;
        }
    }
    aus.anhaengen(QByteArrayView(lauf, ende));
}

QByteArray alsRtfText(QByteArrayView utf8, bool flach)
{
    // Always a new array, never the argument itself: callers may pass a view
    // of a record's bytes (QByteArray::fromRawData).
    Ausgabe aus;
    aus.platz(utf8.size());
    wertAnhaengen(aus, utf8, flach);
    return aus.fertig();
}

}  // namespace

QByteArray RtfWert(const QByteArray& utf8) { return alsRtfText(utf8, false); }

QByteArray RtfWert(const QString& text) { return RtfWert(text.toUtf8()); }

QByteArray RtfWertFlach(const QByteArray& utf8) { return alsRtfText(utf8, true); }

void RtfWertFlachAnhaengen(Ausgabe& aus, QByteArrayView utf8) { wertAnhaengen(aus, utf8, true); }

QByteArray RtfWertFlach(const QString& text) { return RtfWertFlach(text.toUtf8()); }

void RtfKopfSchreiben(RtfZeilen& zeilen, Profilart art)
{
    const Vorlage vorlage(art, nullptr, nullptr);
    using namespace RtfVorlagen;
    for (int i = 0; i < KopfZeilen; ++i) {
        const int nummer = i + 1;  // line numbers as the layout counts them
        if (art == Profilart::Detailprofil) {
            if (nummer == 6 || nummer == 7) {
                zeilen << KopfDetailFarben[nummer - 6];
                continue;
            }
            if (nummer == 95) {
                zeilen << vorlage.ausfuellen(KopfDetailZeile95[0]);
                continue;
            }
            if (nummer >= 102 && nummer <= 104) {
                // the section's left-page footer becomes three footer groups
                if (nummer == 102)
                    zeilenAusfuellen(zeilen, vorlage, KopfDetailFusszeilen, KopfDetailFusszeilenAnzahl);
                continue;
            }
        }
        zeilen << vorlage.ausfuellen(Kopf[i]);
    }
}

void TaetigkeitsbeschreibungSchreiben(RtfZeilen& zeilen, Profilart art, const Taetigkeitsprofil& profil,
                                      const Formtexte& texte)
{
    zeilenAusfuellen(zeilen, Vorlage(art, &profil, &texte), RtfVorlagen::Seite1, RtfVorlagen::Seite1Zeilen);
}

void ProfilkopfSchreiben(RtfZeilen& zeilen, Profilart art, const Taetigkeitsprofil& profil, const Formtexte& texte)
{
    zeilenAusfuellen(zeilen, Vorlage(art, &profil, &texte), RtfVorlagen::Profilkopf, RtfVorlagen::ProfilkopfZeilen);
}

void AbschlussSchreiben(RtfZeilen& zeilen, const Taetigkeitsprofil& profil, const Formtexte& texte)
{
    zeilenAusfuellen(zeilen, Vorlage(Profilart::Kurzprofil, &profil, &texte), RtfVorlagen::Abschluss,
                     RtfVorlagen::AbschlussZeilen);
}

namespace {

// The escapes of a run of non-ASCII bytes.
void escapesAnhaengen(QByteArray& aus, QByteArrayView lauf)
{
    for (const QChar c : QString::fromUtf8(lauf)) {
        switch (const char16_t u = c.unicode()) {
        case u'°': aus += "\\'b0"; break;
        case u'ü': aus += "\\u252\\'3f"; break;
        case u'ä': aus += "\\u228\\'3f"; break;
        case u'ö': aus += "\\u246\\'3f"; break;
        case u'ß': aus += "\\u223\\'3f"; break;
        case u'Ü': aus += "\\u220\\'3f"; break;
        case u'Ä': aus += "\\u196\\'3f"; break;
        case u'Ö': aus += "\\u214\\'3f"; break;
        default: unicodeEscape(aus, u);
        }
    }
}

// The first byte from `p` on that the pass must look at: a byte of a non-ASCII
// character or, with `zeilenumbrueche`, a CR or LF. A document is mostly
// ASCII, so its pass tests eight bytes at a time for a byte from 0x80 up or
// below 0x10: CR, LF or one of the control characters that are rarely typed,
// after which the line is gone through byte by byte.
const char* naechstesBesonderes(const char* p, const char* ende, bool zeilenumbrueche)
{
    constexpr std::uint64_t hoch = 0x8080808080808080u;
    constexpr std::uint64_t sechzehn = 0x1010101010101010u;
    if (zeilenumbrueche)
        for (; ende - p >= 8; p += 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            if ((w | ((w - sechzehn) & ~w)) & hoch)
                break;
        }
    while (p < ende && uchar(*p) < 0x80 && !(zeilenumbrueche && (*p == '\r' || *p == '\n')))
        ++p;
    return p;
}

// The pass on one line, appended to `aus`: ASCII is copied in runs, and only
// the runs of non-ASCII bytes are decoded. With `zeilenumbrueche` every line
// break in the line (CR LF, a lone CR or LF) becomes a CR LF as well.
void sonderzeichenAnhaengen(Ausgabe& aus, QByteArrayView zeile, bool zeilenumbrueche)
{
    const char* p = zeile.data();
    const char* const ende = p + zeile.size();
    while (p < ende) {
        const char* q = naechstesBesonderes(p, ende, zeilenumbrueche);
        aus.anhaengen(QByteArrayView(p, q));
        if (q == ende)
            break;
        if (uchar(*q) >= 0x80) {
            const char* k = q;
            while (k < ende && uchar(*k) >= 0x80)
                ++k;
            QByteArray escapes;
            escapesAnhaengen(escapes, QByteArrayView(q, k));
            aus.anhaengen(escapes);
            p = k;
        } else {
            aus.anhaengen("\r\n");
            p = q + (*q == '\r' && q + 1 < ende && q[1] == '\n' ? 2 : 1);
        }
    }
}

}  // namespace

QByteArray SonderzeichenErsetzen(const QByteArray& zeile)
{
    Ausgabe aus;
    aus.platz(zeile.size() + zeile.size() / 8);
    sonderzeichenAnhaengen(aus, zeile, false);
    return aus.fertig();
}

QByteArray RtfDokumentFertigstellen(const RtfZeilen& zeilen)
{
    qsizetype groesse = 0;
    for (const QByteArray& zeile : zeilen)
        groesse += zeile.size() + 2;
    Ausgabe aus;
    aus.platz(groesse + groesse / 16);
    for (const QByteArray& zeile : zeilen) {
        // A stored value may hold line breaks of its own; in the file each
        // becomes a CR LF like every other line end.
        sonderzeichenAnhaengen(aus, zeile, true);
        aus.anhaengen("\r\n");
    }
    return aus.fertig();
}

void WeitereMerkmaleUmstellen(Taetigkeitsprofil& profil, const QStringList& merkmale)
{
    if (merkmale.size() != 1)
        return;
    QByteArray& d = profil[4];
    for (const char* art : {"Antwort", "Intensitaet", "Bemerkung"}) {
        const QByteArray stamm = QByteArray(art) + " Frage 10 Unterfrage ";
        d = DatenInString(d, stamm + '1', DatenAusString(d, stamm + '0'));
    }
}

QByteArray WeitereMerkmaleBemerkung(const Taetigkeitsprofil& profil, const QStringList& merkmale)
{
    if (merkmale.size() == 1)
        return {};
    return DatenAusString(profil[4], "Bemerkung Frage 10 Unterfrage 0");
}

QByteArray ProfilDokumentErstellen(Profilart art, const Taetigkeitsprofil& profil, const Formtexte& texte,
                                   const ProfilRumpf& rumpf)
{
    RtfZeilen zeilen;
    RtfKopfSchreiben(zeilen, art);
    TaetigkeitsbeschreibungSchreiben(zeilen, art, profil, texte);
    ProfilkopfSchreiben(zeilen, art, profil, texte);
    if (rumpf)
        rumpf(zeilen);
    AbschlussSchreiben(zeilen, profil, texte);
    return RtfDokumentFertigstellen(zeilen);
}

Schreibergebnis ProfilDokumentSchreiben(const QString& pfad, Profilart art, const Taetigkeitsprofil& profil,
                                        const Formtexte& texte, const ProfilRumpf& rumpf)
{
    return DateiSicherSchreiben(pfad, ProfilDokumentErstellen(art, profil, texte, rumpf));
}

Schreibergebnis ProfilSchreibenUndUebernehmen(const QString& pfad, Taetigkeitsprofil& profil,
                                              const ProfilErsteller& erstellen)
{
    Taetigkeitsprofil geschrieben = profil;
    const Schreibergebnis ergebnis = DateiSicherSchreiben(pfad, erstellen(geschrieben));
    if (ergebnis)
        profil = geschrieben;
    return ergebnis;
}
