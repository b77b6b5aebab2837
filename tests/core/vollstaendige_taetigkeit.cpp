/*
 * Builds one filled profile in memory, as input for tests. Section 0 gets fixed values, while
 * sections 1 to 4 are filled by walking the detail tables, so a row added there is answered here
 * without a change. The features passed in by the caller go into section 4 under question 10.
 * Everything is written as name and value pairs through one helper, and the overall intensities
 * follow at the end.
 */
#include "vollstaendige_taetigkeit.h"

#include "data/datenstring.h"
#include "documents/rtf/detailtabellen.h"
#include "documents/rtf/detailprofil.h"

#include <utility>
#include <vector>

namespace {

using Werte = std::vector<std::pair<QByteArray, QByteArray>>;

void setzen(Taetigkeitsprofil& p, int abschnitt, const Werte& werte)
{
    // DatenInString hands back the changed string, so it is assigned to the section again and the
    // next pair builds on it.
    for (const auto& [name, wert] : werte)
        p[abschnitt] = DatenInString(p[abschnitt], name, wert);
}

}  // namespace

Taetigkeitsprofil VollstaendigeTaetigkeit(const QStringList& merkmale)
{
    Taetigkeitsprofil p;
    setzen(p, 0, {{"Tätigkeit", "Schweißer \"Nord\""}, {"Anzahl", "3"}, {"Berufsbereich", "1"},
                  {"Unternehmen", "Müller Metallbau GmbH\r\nIndustriestraße 12, 45127 Essen"},
                  {"Beschäftigte", "120"}, {"Betriebsbereich", "Schweißerei / Halle 2"},
                  {"Ansprechpartner", "Frau Dr. Schmitz-Özdemir"}, {"Branche", "1"},
                  {"Unfall", "Berufsgenossenschaft Holz und Metall"}, {"Qualifikation", "1"},
                  {"Qualifikation-Sonstige", "Schweißerpass nach DIN EN ISO 9606-1"},
                  {"Kenntnisse", "MAG- und WIG-Schweißen\r\nLesen technischer Zeichnungen"},
                  {"Arbeitsaufgaben", "Schweißen von Baugruppen aus Stahl, Nacharbeit und Prüfung der Nähte\r\n"
                                      "Pflege der Geräte"},
                  {"Arbeitsplatz", "Schweißkabine in der Fertigungshalle, zeitweise Montage beim Kunden"},
                  {"Arbeitsmittel", "Schweißgerät, Winkelschleifer, Hallenkran"},
                  {"Voll-/Teilzeit", "Vollzeit"}, {"Vollzeit-Zeiten", "6:00 bis 14:30 Uhr"},
                  {"Gleitzeit", "ja"}, {"Gleitzeit-Zeiten", "Kernzeit 8 bis 13 Uhr"},
                  {"Flexibel", "ja"}, {"Unregelmäßig", "ja"}, {"Samstag", "ja"}, {"Sonntag", "ja"},
                  {"Bereitschaft", "ja"}, {"Arbeitszeit-Sonstige", "Überstunden im Sommer"},
                  {"Schichtarbeit", "ja"}, {"Schichtsystem", "1"},
                  {"Schichtarbeit-Sonstige", "Früh- und Spätschicht im Wochenwechsel"},
                  {"Einzel-/Gemeinschaftsarbeitsplatz", "Gemeinschaftsarbeitsplatz"}, {"Anzahl Personen", "4"},
                  {"Weiteres", "Tragen von Schutzkleidung\r\nRauchverbot in der Halle"},
                  {"Datum", "01.02.2018"}, {"Bearbeiter", "Jörg Groß"}});
    for (int abschnitt = 1; abschnitt <= 4; ++abschnitt) {
        for (const Detailzeile& z : DetailtabelleAbschnitt(abschnitt).zeilen) {
            const QByteArray n = QByteArray::number(z.frage), m = QByteArray::number(z.merkmal);
            // Levels run from 1 to 4 and change from one feature to the next, so a value read from
            // a neighbouring row shows up. Question 2, feature 3 gives 1 + 5 % 4 = 2.
            const QByteArray stufe = QByteArray::number(1 + (z.frage + z.merkmal) % 4);
            setzen(p, abschnitt, {{"Antwort Frage " + n + " Unterfrage " + m, "ja"},
                                  {"Intensitaet Frage " + n + " Unterfrage " + m, stufe},
                                  {"Bemerkung Frage " + n + " Unterfrage " + m, "Bemerkung " + n + "." + m + " über \"Öl\" {x}"}});
            // A row with feature number 0 gets an answer, a level and a remark, but no "Auswahl"
            // entry; those start at "Punkt 1".
            if (z.merkmal > 0)
                setzen(p, abschnitt, {{"Auswahl Frage " + n + " Punkt " + m, "ja"}});
        }
    }
    // Only the number of entries in `merkmale` matters here, not their texts; an empty list adds
    // nothing. Counting starts at 1, so the levels run 2, 3, 4, 1 and then repeat.
    for (int k = 1; k <= merkmale.size(); ++k) {
        const QByteArray n = QByteArray::number(k);
        setzen(p, 4, {{"Auswahl Frage 10 Punkt " + n, "ja"}, {"Antwort Frage 10 Unterfrage " + n, "ja"},
                      {"Intensitaet Frage 10 Unterfrage " + n, QByteArray::number(1 + k % 4)},
                      {"Bemerkung Frage 10 Unterfrage " + n, "Merkmalbemerkung " + n}});
    }
    // Gets nothing but the profile, so it has to come after the loops that write the single
    // levels.
    GesamtintensitaetenSpeichern(p);
    return p;
}
