/*
 * Builds the table of the short profile as RTF lines and passes it to the frame and file writing
 * of profildokument.h. KurzprofilTabelleSchreiben goes through Zeilen, writes a header row when
 * the section changes, and turns each entry, then each user-defined feature, into a Zeileninhalt
 * that frageZeileSchreiben renders from the fixed lines. The record is shared state: writing row
 * 4.10 rearranges it, so the feature rows have to come after that row.
 */
#include "documents/rtf/kurzprofil.h"

#include "data/antworttags.h"
#include "data/datenstring.h"
#include "documents/rtf/kurzprofilvorlage.h"

using namespace KurzprofilVorlage;

namespace {

// Works on a copy of the line. A line without the mark comes back unchanged, so kopfzeileSchreiben
// can pass all 15 header lines through although only entry 6 holds $TITEL$.
QByteArray fuellen(const char* vorlage, const char* stelle, const QByteArray& wert)
{
    return QByteArray(vorlage).replace(stelle, wert);
}

// One row of the table: a main question, "Weitere Merkmale" or a feature.
struct Zeileninhalt {
    const Zeile* form = nullptr;
    QByteArray nummer;         // empty for feature rows
    QByteArray titel;          // RTF text of the title cell
    QByteArray antwort;        // the stored answer; no bar unless "nein", "möglich", "ja"
    bool merkmal = false;      // a user-defined feature row
    std::function<QByteArray()> bemerkung;  // read when the remark line is written
};

void kopfzeileSchreiben(RtfZeilen& zeilen, int abschnitt)
{
    for (int i = 0; i < 15; ++i)
        zeilen << fuellen(Kopfzeile[i], "$TITEL$", Abschnittstitel[abschnitt - 1]);
}

// ersteZeile counts from 1 and is 11, 14 or 17, so the standard form takes entries 10 and 11, 13
// and 14, or 16 and 17 of Fragezeile. Forms A and B ignore it.
void antwortzelleSchreiben(RtfZeilen& zeilen, Zelle form, int ersteZeile)
{
    if (form == Zelle::A)
        zeilen << ZelleA[0] << ZelleA[1];
    else if (form == Zelle::B)
        zeilen << ZelleB[0] << ZelleB[1];
    else
        zeilen << Fragezeile[ersteZeile - 1] << Fragezeile[ersteZeile];
}

void frageZeileSchreiben(RtfZeilen& zeilen, const Zeileninhalt& z)
{
    // The bar grows from the left: one cell for "nein", two for "möglich",
    // three for "ja", darker with every step.
    const QByteArray& a = z.antwort;
    const int stufe = a == "nein" ? 1 : a == "möglich" ? 2 : a == "ja" ? 3 : 0;
    const char* farbe = stufe == 1 ? "\\clcbpat10" : stufe == 2 ? "\\clcbpat11" : "\\clcbpat13";
    // For "möglich" stufe is 2: cells 1 and 2 get \clcbpat11, cell 3 nothing. At stufe 0 no cell
    // is shaded, so the fallback colour in farbe is not written.
    auto schattierung = [&](int zelle) { return QByteArray(stufe >= zelle ? farbe : ""); };

    zeilen << Fragezeile[0] << Fragezeile[1];
    zeilen << fuellen(Fragezeile[2], "$FARBE_NEIN$", schattierung(1));
    zeilen << fuellen(Fragezeile[3], "$FARBE_MOEGLICH$", schattierung(2));
    zeilen << fuellen(Fragezeile[4], "$FARBE_JA$", schattierung(3));
    zeilen << Fragezeile[5] << Fragezeile[6];
    zeilen << (z.merkmal ? QByteArray(MerkmalNummer) : fuellen(Fragezeile[7], "$NUMMER$", z.nummer));
    const Titel titelform = z.form ? z.form->titelzelle : Titel::Standard;
    zeilen << (titelform == Titel::T1 ? TitelT1 : titelform == Titel::T2 ? TitelT2 : Fragezeile[8]);
    if (z.merkmal)
        zeilen << MerkmalTitel << z.titel + '}';
    else
        zeilen << fuellen(Fragezeile[9], "$TITEL$", z.titel);

    const std::array<Zelle, 3> formen =
        z.form ? z.form->antwortzellen : std::array{Zelle::Standard, Zelle::Standard, Zelle::Standard};
    for (int zelle = 1; zelle <= 3; ++zelle) {
        antwortzelleSchreiben(zeilen, formen[zelle - 1], 11 + 3 * (zelle - 1));
        // The mark entries 12, 15 and 18 of Fragezeile are not written; Antwortmarke takes their
        // place in the last shaded cell only.
        if (stufe == zelle)
            zeilen << Antwortmarke;
    }

    if (z.form && z.form->bemerkungszelle == Bemerkung::R1)
        zeilen << BemerkungR1[0] << BemerkungR1[1];
    else
        zeilen << Fragezeile[19] << Fragezeile[20];
    zeilen << RtfWertFlach(z.bemerkung());
    zeilen << Fragezeile[22];
}

}  // namespace

void KurzprofilTabelleSchreiben(RtfZeilen& zeilen, Taetigkeitsprofil& profil, const QStringList& merkmale)
{
    int abschnitt = 0;
    for (int i = 0; i < ZeilenAnzahl; ++i) {
        const Zeile& form = Zeilen[i];
        if (form.abschnitt != abschnitt) {
            abschnitt = form.abschnitt;
            kopfzeileSchreiben(zeilen, abschnitt);
        }
        Zeileninhalt z;
        z.form = &form;
        z.nummer = QByteArray::number(form.nummer);
        z.titel = form.titel;
        const QByteArray& d = profil[abschnitt];
        if (abschnitt == 4 && form.nummer == 10) {
            // "Weitere Merkmale": no bar; the single feature's values move to
            // its own row first.
            z.bemerkung = [&profil, &merkmale] {
                // Runs while row 4.10, the last entry of Zeilen, is written, so the loop over
                // merkmale below reads the rearranged profil[4].
                WeitereMerkmaleUmstellen(profil, merkmale);
                return WeitereMerkmaleBemerkung(profil, merkmale);
            };
        } else {
            z.antwort = DatenAusString(d, Antworttag("Antwort", form.nummer, 0));
            z.bemerkung = [&d, &form] { return DatenAusString(d, Antworttag("Bemerkung", form.nummer, 0)); };
        }
        frageZeileSchreiben(zeilen, z);
    }

    for (int k = 1; k <= merkmale.size(); ++k) {
        Zeileninhalt z;
        z.merkmal = true;
        z.titel = QByteArray::number(k) + ". " + RtfWert(merkmale.at(k - 1));
        // The features count from 1 because 0 in the tag stands for the question itself.
        z.antwort = DatenAusString(profil[4], Antworttag("Antwort", 10, k));
        z.bemerkung = [&profil, k] { return DatenAusString(profil[4], Antworttag("Bemerkung", 10, k)); };
        frageZeileSchreiben(zeilen, z);
    }
}

QByteArray KurzprofilErstellen(Taetigkeitsprofil& profil, const QStringList& merkmale, const Formtexte& texte)
{
    return ProfilDokumentErstellen(Profilart::Kurzprofil, profil, texte, [&](RtfZeilen& zeilen) {
        KurzprofilTabelleSchreiben(zeilen, profil, merkmale);
    });
}

Schreibergebnis KurzprofilSchreiben(const QString& pfad, Taetigkeitsprofil& profil, const QStringList& merkmale,
                                    const Formtexte& texte)
{
    // Builds from p, not from profil: with profil here, WeitereMerkmaleUmstellen would change the
    // caller's record before the file is written.
    return ProfilSchreibenUndUebernehmen(pfad, profil, [&](Taetigkeitsprofil& p) {
        return KurzprofilErstellen(p, merkmale, texte);
    });
}
