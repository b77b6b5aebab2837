/*
 * Builds the section tables of the detail profile and, from them, the whole document. For each
 * table the tag names its rows need are gathered into a list, a Tagverzeichnis reads the section's
 * string in one pass, and each row fetches its values by place number. Sections 1 to 3 only read
 * the profile; section 4 also changes it halfway through its table and therefore reads its string
 * twice. Values fetched this way are views that end with the next lesen, so a row has to be
 * written before the string is read again.
 */
#include "documents/rtf/detailprofil.h"

#include "data/antworttags.h"
#include "data/datenstring.h"
#include "documents/csv/tagverzeichnis.h"
#include "documents/rtf/detailtabellen.h"
#include "documents/rtf/gesamtintensitaet.h"

#include <array>
#include <map>
#include <vector>

namespace {

// Feature 0 stands for the question itself, which is how detail rows reach the answer of their
// main question.
QByteArray antwortTag(int frage, int merkmal) { return Antworttag("Antwort", frage, merkmal); }
QByteArray stufeTag(int frage, int merkmal) { return Antworttag("Intensitaet", frage, merkmal); }
QByteArray bemerkungTag(int frage, int merkmal) { return Antworttag("Bemerkung", frage, merkmal); }

// The names of the tags a table reads, each once; a row knows its tags by
// their places in the list, which are their places in a Tagverzeichnis.
class Tagliste {
public:
    int platz(const QByteArray& name)
    {
        // The size before appending is the place a new name will get. A known name keeps its old
        // place and the list stays as it is: asking for A, B, A gives 0, 1, 0.
        const auto [eintrag, neu] = m_plaetze.try_emplace(name, int(m_namen.size()));
        if (neu)
            m_namen.append(name);
        return eintrag->second;
    }
    const QList<QByteArray>& namen() const { return m_namen; }

private:
    QList<QByteArray> m_namen;
    std::map<QByteArray, int> m_plaetze;
};

// The places of the tags one row reads (-1: not read by this kind of row).
struct Zeilentags {
    int hauptantwort = -1, auswahl = -1, antwort = -1, stufe = -1, bemerkung = -1;
};

Zeilentags zeilentags(Tagliste& liste, int frage, int merkmal, bool hauptzeile)
{
    Zeilentags t;
    t.antwort = liste.platz(antwortTag(frage, merkmal));
    t.stufe = liste.platz(stufeTag(frage, merkmal));
    t.bemerkung = liste.platz(bemerkungTag(frage, merkmal));
    // A main row leaves these two at -1, for which Tagverzeichnis::wert returns an empty value.
    // The detail rows of one question all ask for the same main answer, and Tagliste gives them
    // one shared place.
    if (!hauptzeile) {
        t.hauptantwort = liste.platz(antwortTag(frage, 0));
        t.auswahl = liste.platz(Auswahltag(frage, merkmal));
    }
    return t;
}

// The tags of the fixed rows of a section table, by row; made once.
struct Tabellentags {
    QList<QByteArray> namen;
    // Entry i belongs to row i of the table, and its places index the list of names above; neither
    // may be reordered alone.
    std::vector<Zeilentags> zeilen;
};

const Tabellentags& tabellentags(int abschnitt)
{
    // Built on the first call for all four sections together; C++ makes this initialisation safe
    // when threads meet here. Section n lies at index n - 1, and at() throws for a section outside
    // 1 to 4.
    static const std::array<Tabellentags, 4> alle = [] {
        std::array<Tabellentags, 4> t;
        for (int a = 1; a <= 4; ++a) {
            Tagliste liste;
            for (const Detailzeile& z : DetailtabelleAbschnitt(a).zeilen)
                t[size_t(a - 1)].zeilen.push_back(zeilentags(liste, z.frage, z.merkmal, z.art == Zeilenart::Hauptzeile));
            t[size_t(a - 1)].namen = liste.namen();
        }
        return t;
    }();
    return alle.at(size_t(abschnitt - 1));
}

// The tags of the rows of the user-defined features 1 to `anzahl`, appended to
// the names of the fixed rows of section 4, among which none of them is.
std::vector<Zeilentags> merkmaltags(QList<QByteArray>& namen, qsizetype anzahl)
{
    // Appending leaves the places of the fixed rows valid. With 100 fixed names, feature 1 gets
    // places 100 to 103 and feature 2 gets 104 to 107.
    const auto platz = [&namen](const QByteArray& name) {
        namen.append(name);
        return int(namen.size() - 1);
    };
    std::vector<Zeilentags> tags;
    for (int k = 1; k <= anzahl; ++k) {
        Zeilentags t;
        t.auswahl = platz(Auswahltag(10, k));
        t.antwort = platz(antwortTag(10, k));
        t.stufe = platz(stufeTag(10, k));
        t.bemerkung = platz(bemerkungTag(10, k));
        tags.push_back(t);
    }
    return tags;
}

// A value of the string last read, as a byte array over the record's bytes
// (no copy): for comparisons and for RtfWert, which copies what it writes.
QByteArray wert(const Tagverzeichnis& tags, int platz)
{
    // A missing tag gives an empty array. The bytes are not null-terminated at the value's end,
    // because the rest of the record follows, so use them with their size.
    const QByteArrayView w = tags.wert(platz);
    return QByteArray::fromRawData(w.data(), w.size());
}

Zeilenwerte werteLesen(const Detailzeile& z, int abschnitt, const Tagverzeichnis& d, const Zeilentags& t)
{
    Zeilenwerte w;
    w.antwort = wert(d, t.antwort);
    if (z.art == Zeilenart::Hauptzeile) {
        w.stufe = wert(d, t.stufe);
    } else {
        w.hauptantwort = wert(d, t.hauptantwort);
        w.auswahl = wert(d, t.auswahl);
        // A detail row's level passes through Merkmalstufe, while a main row takes its stored
        // level unchanged.
        w.stufe = Merkmalstufe(abschnitt, z.frage, z.merkmal, wert(d, t.stufe));
    }
    return w;
}

void festeZeileSchreiben(Tabellentext& text, const Detailtabelle& tabelle, const Detailzeile& z, const Tagverzeichnis& d,
                         const Zeilentags& t, QByteArrayView bemerkung)
{
    // The content points into the table and the row instead of copying the forms, so both must
    // outlive the call of ZeileSchreiben.
    Zeileninhalt inhalt;
    inhalt.definition = &tabelle.definition(z.definition);
    inhalt.art = z.art;
    // Rows without shading keep the default bar, and their answer and level are not looked up at
    // all.
    if (z.schattiert)
        inhalt.balken = IntensitaetsbalkenBerechnen(z.art, werteLesen(z, tabelle.abschnitt, d, t));
    inhalt.nummerform = &z.nummerform;
    inhalt.titelform = &z.titelform;
    inhalt.stufenform = &z.stufenform;
    inhalt.bemerkungsform = &z.bemerkungsform;
    inhalt.nummer = z.nummer;
    inhalt.titel = z.titel;
    inhalt.bemerkung = bemerkung;
    inhalt.umbruch = z.umbruch;
    ZeileSchreiben(text, inhalt);
}

void merkmalzeileSchreiben(Tabellentext& text, const Tagverzeichnis& d, const Zeilentags& t, int k,
                           const QString& merkmal)
{
    const Detailtabelle& tabelle = DetailtabelleAbschnitt(4);
    const Merkmalzeilenform& form = MerkmalzeilenformAbschnitt4();
    Zeilenwerte w;
    w.auswahl = wert(d, t.auswahl);
    w.antwort = wert(d, t.antwort);
    // Taken as stored, without the Merkmalstufe step of the fixed detail rows; the main answer
    // stays at its default.
    w.stufe = wert(d, t.stufe);
    const QByteArray titel = QByteArray::number(k) + ". " + RtfWert(merkmal) + ':';
    Zeileninhalt inhalt;
    inhalt.definition = &tabelle.definition(form.definition);
    inhalt.art = Zeilenart::Merkmalzeile;
    inhalt.balken = IntensitaetsbalkenBerechnen(Zeilenart::Merkmalzeile, w);
    inhalt.nummerform = &form.nummerform;
    inhalt.titelform = &form.titelform;
    inhalt.stufenform = &form.stufenform;
    inhalt.bemerkungsform = &form.bemerkungsform;
    inhalt.titel = titel;
    inhalt.bemerkung = d.wert(t.bemerkung);
    ZeileSchreiben(text, inhalt);
}

void kopfSchreiben(Tabellentext& text, const Detailtabelle& tabelle)
{
    for (const QByteArray& zeile : tabelle.kopf)
        text.zeile(zeile);
}

} // namespace

void GesamtintensitaetenSpeichern(Taetigkeitsprofil& profil)
{
    GesamtintensitaetBerechnen(profil);
}

void AbschnittstabelleSchreiben(RtfZeilen& zeilen, int abschnitt, const Taetigkeitsprofil& profil)
{
    const Detailtabelle& tabelle = DetailtabelleAbschnitt(abschnitt);
    const Tabellentags& tags = tabellentags(abschnitt);
    Tagverzeichnis d(tags.namen);
    d.lesen(profil[abschnitt]);
    Tabellentext text(tabelle.zeilen.size());
    kopfSchreiben(text, tabelle);
    for (qsizetype i = 0; i < tabelle.zeilen.size(); ++i) {
        // Same index in both lists, since tabellentags walked these same rows in this order.
        const Zeilentags& t = tags.zeilen[size_t(i)];
        festeZeileSchreiben(text, tabelle, tabelle.zeilen[i], d, t, d.wert(t.bemerkung));
    }
    zeilen << text.fertig();
}

void Abschnitt4TabelleSchreiben(RtfZeilen& zeilen, Taetigkeitsprofil& profil, const QStringList& merkmale)
{
    const Detailtabelle& tabelle = DetailtabelleAbschnitt(4);
    const Tabellentags& tags = tabellentags(4);
    // A copy, because merkmaltags appends to it and the shared list must keep only the fixed
    // names.
    QList<QByteArray> namen = tags.namen;
    const std::vector<Zeilentags> merkmalTags = merkmaltags(namen, merkmale.size());
    Tagverzeichnis d(namen);
    d.lesen(profil[4]);
    Tabellentext text(tabelle.zeilen.size() + merkmale.size());
    kopfSchreiben(text, tabelle);
    // The table must hold a row of question 10: its index is used unchecked below. That row is
    // held back until the values have been moved.
    qsizetype weitereMerkmale = -1;
    for (qsizetype i = 0; i < tabelle.zeilen.size(); ++i) {
        const Detailzeile& z = tabelle.zeilen[i];
        const Zeilentags& t = tags.zeilen[size_t(i)];
        if (z.frage == 10)
            weitereMerkmale = i;
        else
            festeZeileSchreiben(text, tabelle, z, d, t, d.wert(t.bemerkung));
    }
    // "Weitere Merkmale", the last fixed row: a single feature's values move
    // to where its own row reads them.
    WeitereMerkmaleUmstellen(profil, merkmale);
    // The directory still holds the string from before the move; without this second reading, the
    // rows below would show the old values.
    d.lesen(profil[4]);  // again, with what the move changed
    festeZeileSchreiben(text, tabelle, tabelle.zeilen[weitereMerkmale], d, tags.zeilen[size_t(weitereMerkmale)],
                        WeitereMerkmaleBemerkung(profil, merkmale));
    // Features count from 1, the lists from 0: feature 1 uses entry 0 of both.
    for (int k = 1; k <= merkmale.size(); ++k)
        merkmalzeileSchreiben(text, d, merkmalTags[size_t(k - 1)], k, merkmale.at(k - 1));
    zeilen << text.fertig();
}

QByteArray DetailprofilErstellen(Taetigkeitsprofil& profil, const QStringList& merkmale, const Formtexte& texte)
{
    return ProfilDokumentErstellen(Profilart::Detailprofil, profil, texte, [&](RtfZeilen& zeilen) {
        for (int abschnitt = 1; abschnitt <= 3; ++abschnitt)
            AbschnittstabelleSchreiben(zeilen, abschnitt, profil);
        // Changes the profile it is given, and the change remains there after the document is
        // built.
        Abschnitt4TabelleSchreiben(zeilen, profil, merkmale);
    });
}

Schreibergebnis DetailprofilSchreiben(const QString& pfad, Taetigkeitsprofil& profil, const QStringList& merkmale,
                                      const Formtexte& texte)
{
    // The document is built from p, the profile handed to the callback, so the changes made while
    // building go there and not directly through the outer reference.
    return ProfilSchreibenUndUebernehmen(pfad, profil, [&](Taetigkeitsprofil& p) {
        return DetailprofilErstellen(p, merkmale, texte);
    });
}
