/*
 * Turns fixed German wording and the contact data in Einstellungen into pairs of a label name and
 * its text, one list per menu page. The three functions share no changing state: a call builds its
 * longer texts, joining paragraphs with absaetze or single lines with zeilen, and returns them
 * among the short ones. The pages reuse label names for different content: home_kurzversion is
 * empty on one page, a work step on the next and the edition list on the third. An entry with an
 * empty QString is therefore part of the result.
 */
#include "pages/menutexte.h"

#include "app/einstellungen.h"

#include <QStringList>

namespace {

const QString Zeilenende = QStringLiteral("\r\n");
// Two line ends in a row: the first closes the paragraph, the second is the empty line itself. It
// has to stay twice Zeilenende, or blocks built by absaetze and by zeilen would be spaced
// differently.
const QString Leerzeile = QStringLiteral("\r\n\r\n");

// Decoding the char constants of Einstellungen explicitly as UTF-8 keeps umlauts in names and
// addresses intact. The result holds its own characters, independent of the pointer passed in; a
// null pointer gives a null QString, which joins as empty text.
QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Paragraphs are joined by an empty line, lines of one block by a line end;
// the last one has no line end.
QString absaetze(const QStringList& teile)
{
    // join sets the separator between elements only: three paragraphs get two empty lines, a
    // single one is returned unchanged and an empty list gives an empty string.
    return teile.join(Leerzeile);
}

QString zeilen(const QStringList& teile)
{
    // An empty element becomes an empty line here, which is how TexteImpressum spaces its blocks:
    // the elements A, empty, B give the same string as absaetze with A and B.
    return teile.join(Zeilenende);
}

// The last paragraph of TexteAllgemeines sends the reader to the link of the same name,
// home_link5; using one constant for both keeps them in step.
const QString Bericht = QStringLiteral("ovu.Report 19");

}  // namespace

// Prepares the paragraphs and the contact sentence first; of the three functions only this one
// sets home_link1 to home_link7.
QList<Seitentext> TexteAllgemeines()
{
    using namespace Einstellungen;
    // Six paragraphs, so five empty lines. Adjacent literals within one QStringLiteral are merged
    // with nothing in between, so a piece that continues needs its own space at the end. The last
    // paragraph is joined by + because Bericht is an object and not a literal; a comma there would
    // split the sentence into separate paragraphs.
    const QString allgemeines = absaetze({
        QStringLiteral("Mit Quendra beschreiben Sie eine Tätigkeit in kurzer Form und erfassen anhand vorgegebener "
                       "Merkmale und Fragen die Anforderungen, Belastungen und Gefährdungen, die mit ihr verbunden "
                       "sind. Das Programm stellt die Ergebnisse übersichtlich als Profile dar."),
        QStringLiteral("In den Abschnitten \"Arbeitsumgebung\", \"Physische Belastungen\" und \"Psychische "
                       "Belastungen\" beantworten Sie rund 30 Fragen mit \"ja\", \"nein\" oder \"möglich\"; daraus "
                       "entsteht das Kurzprofil. Auf ein \"ja\" oder \"möglich\" hin öffnen sich weitere Fragen, "
                       "deren Intensität Sie als \"gering\", \"mittel\" oder \"hoch\" einstufen. So entsteht ein "
                       "Detailprofil mit bis zu 80 Merkmalen, das sich zum Ableiten von Maßnahmen meist besser "
                       "eignet als das Kurzprofil."),
        QStringLiteral("Das Lexikon des Programms nennt zu jedem Merkmal seine Definition und gibt Hinweise zu "
                       "gesundheitlichen Auswirkungen, zu Maßnahmen der Prävention, zu Vorschriften und Regeln des "
                       "Arbeitsschutzes und zu weiterführender Literatur."),
        QStringLiteral("Tätigkeitsbeschreibung, Profil und Lexikon bilden zusammen eine Grundlage, um zu prüfen, ob "
                       "die vorhandenen Präventionsmaßnahmen ausreichen. Sie helfen auch, wenn Menschen mit "
                       "veränderter Leistungsfähigkeit oder mit Behinderungen eingesetzt werden sollen, etwa indem "
                       "die Anforderungen der Tätigkeit mit den Fähigkeiten der Person verglichen werden."),
        QStringLiteral("Die folgenden Links zeigen, was die Tätigkeitsbeschreibung und die beiden Profile erfassen, "
                       "und an einem Beispiel die Ergebnisse einer Analyse."),
        QStringLiteral("Die Kurzversion des Verfahrens ist als \"") + Bericht
            + QStringLiteral("\" erschienen und kann über den gleichnamigen Link heruntergeladen werden."),
    });
    // Person and team address come from the same constants as home_link6 and home_link7 below, so
    // a change in Einstellungen reaches the sentence and the links together.
    const QString kontakt = QStringLiteral("Für Fragen zum Programm und Anregungen zu seiner Verbesserung wenden "
                                           "Sie sich bitte an ")
        + s(Kontaktperson) + QStringLiteral(" oder an das Projektteam unter ") + s(Teamadresse) + QStringLiteral(".");

    // Headings pair with a label of the same name plus _text, while the links stand alone.
    // Seitentext keeps only a pointer to the label name, so the names must be literals or
    // otherwise outlive the list; the texts are held by the list itself.
    return {
        {"home_ueberschrift",
         QStringLiteral("Quendra 2018") + Zeilenende
             + QStringLiteral("Software zur Erfassung beruflicher Anforderungen, Belastungen und Gefährdungen")},
        {"home_ueberschrift_text", QString()},
        {"home_aufbau", QStringLiteral("Allgemeines")},
        {"home_aufbau_text", allgemeines},
        {"home_link1", QStringLiteral("TÄTIGKEITSBESCHREIBUNG")},
        {"home_link2", QStringLiteral("KURZPROFIL")},
        {"home_link3", QStringLiteral("DETAILPROFIL")},
        {"home_link4", QStringLiteral("Beispiel")},
        {"home_link5", Bericht},
        {"home_kurzversion", QString()},
        {"home_kurzversion_text", QString()},
        {"home_detailversion", QString()},
        {"home_detailversion_text", QString()},
        {"home_zusatz1", QString()},
        {"home_zusatz1_text", QString()},
        {"home_zusatz2", QStringLiteral("Ansprechpartner")},
        {"home_zusatz2_text", kontakt},
        {"home_link6", s(Kontaktperson) + QStringLiteral(" (") + s(Kontaktadresse) + QStringLiteral(")")},
        {"home_link7", s(Teamadresse)},
    };
}

// Takes nothing from Einstellungen. Button names, form fields, the file ending and the results
// folder are quoted here as plain text, so renaming one of them in the program means changing the
// sentence that mentions it.
QList<Seitentext> TexteVorgehen()
{
    // The entries run by work step, not by label name: steps 1 to 6 sit in home_aufbau,
    // home_zusatz1, home_zusatz2, home_kurzversion, home_detailversion and home_zusatz3. The
    // numbers are typed into the headings, so inserting or moving a step means renumbering the
    // later ones by hand.
    return {
        {"home_ueberschrift", QStringLiteral("Vorgehen")},
        {"home_ueberschrift_text", QString()},
        {"home_aufbau", QStringLiteral("1. Datei erstellen oder öffnen")},
        {"home_aufbau_text",
         absaetze({
             QStringLiteral("Legen Sie mit \"Neue Datei erstellen\" eine Datei an und wählen Sie ihren Namen. Die "
                            "Datei wird nicht automatisch gespeichert: Speichern Sie deshalb regelmäßig mit "
                            "\"Datei speichern\" oder \"Datei speichern unter\" in einem Ordner Ihrer Wahl. Dateien "
                            "erhalten immer die Endung \"ovu\"."),
             QStringLiteral("Eine Datei enthält entweder eine Tätigkeit (einer Person oder mehrerer Personen mit "
                            "gleichen Aufgaben und Bedingungen) oder mehrere verschiedene Tätigkeiten, zum Beispiel "
                            "alle Tätigkeiten eines Unternehmens oder einer seiner Abteilungen."),
             QStringLiteral("Mehrere Tätigkeiten tragen Sie im Feld \"Liste der Tätigkeiten\" in eine Datei ein. So "
                            "können Sie sie später gemeinsam mit \"Datenexport\" (unter \"Profile erstellen\") "
                            "ausgeben und auswerten, etwa als Übersicht der lärmbelasteten Arbeitsplätze oder der "
                            "Schichtarbeit in einem Unternehmen."),
             QStringLiteral("Gespeicherte Dateien lassen sich nur mit der Version 2018 dieses Programms über die "
                            "Schaltfläche \"Datei öffnen\" öffnen und bearbeiten."),
         })},
        {"home_zusatz1", QStringLiteral("2. Tätigkeitsbeschreibung")},
        {"home_zusatz1_text",
         absaetze({
             QStringLiteral("Klicken Sie auf \"Tätigkeitsbeschreibung\" und tragen Sie im Formular die allgemeinen "
                            "Angaben zur Tätigkeit ein; ihre Bezeichnung wird übernommen. Füllen Sie die Felder "
                            "\"Unternehmen\", \"Datum\" und \"Bearbeiter/-in\" immer aus, damit sich die Daten "
                            "später zuordnen lassen; alle anderen Felder sind freiwillig. Das Feld \"Tätigkeit\" "
                            "können Sie nur unter \"Datei erstellen oder öffnen\" ändern."),
             QStringLiteral("Im Programmordner liegt eine Textdatei (das Sprachpaket) mit allen Beschriftungen der "
                            "Tätigkeitsbeschreibung und den Einträgen ihrer Auswahllisten. Sie lässt sich ohne "
                            "Programmierkenntnisse anpassen."),
         })},
        {"home_zusatz2", QStringLiteral("3. Anforderungen, Belastungen, Gefährdungen")},
        {"home_zusatz2_text",
         absaetze({
             QStringLiteral("Unter \"Arbeitsumgebung\", \"Physische Belastungen\", \"Psychische Belastungen\" und "
                            "\"Sonstige Anforderungen\" erscheinen Fragen, die Sie mit \"ja\", \"nein\" oder "
                            "\"möglich\" beantworten (Kurzprofil). Nach \"ja\" oder \"möglich\" öffnen sich weitere "
                            "Fragen: Kreuzen Sie die zutreffenden Merkmale an und stufen Sie ihre Intensität als "
                            "\"gering\", \"mittel\" oder \"hoch\" ein; diese Angaben zeigt das Detailprofil. Im Feld "
                            "\"Bemerkungen\" halten Sie in beiden Fassungen kurze Notizen fest. Fragen dürfen "
                            "unbeantwortet bleiben; mit \"Weiter\" geht es zur nächsten."),
             QStringLiteral("Den Abschnitt \"Sonstige Anforderungen\" nutzen Sie nur bei Bedarf, zum Beispiel wenn "
                            "Menschen mit veränderter Leistungsfähigkeit oder mit Behinderungen eingesetzt werden "
                            "sollen."),
             QStringLiteral("Im Schritt \"Anwenderspezifischer Teil\" können Sie als Punkt 10 weitere eigene "
                            "Merkmale ergänzen."),
         })},
        {"home_kurzversion", QStringLiteral("4. Profile erstellen")},
        {"home_kurzversion_text",
         absaetze({
             QStringLiteral("Klicken Sie auf \"Profile erstellen\", wählen Sie \"Kurzprofil\" und/oder "
                            "\"Detailprofil\" und speichern Sie die Profile im Ordner \"Quendra-Ergebnisse\". Die "
                            "Profile sind RTF-Dateien, die mit der Tätigkeitsbeschreibung beginnen; Sie können sie "
                            "in einer Textverarbeitung ansehen, bearbeiten, ausdrucken und anpassen."),
             QStringLiteral("Für weitere Auswertungen, zum Beispiel in einer Tabellenkalkulation oder einem "
                            "Statistikprogramm, wählen Sie \"Datenexport\"."),
         })},
        {"home_detailversion", QStringLiteral("5. Maßnahmen ableiten")},
        {"home_detailversion_text",
         QStringLiteral("Prüfen Sie mit Hilfe der Profile und des Lexikons, ob die vorhandenen Schutzmaßnahmen die "
                        "Gefährdungen vermeiden oder so gering wie möglich halten. Je höher die Anforderungen, "
                        "Belastungen oder Gefährdungen sind, desto dringender sind Maßnahmen. Legen Sie die "
                        "Maßnahmen fest und dokumentieren Sie sie im Formular \"MAßNAHMEN\", das Sie über "
                        "\"Profile erstellen\" erreichen.")},
        {"home_zusatz3", QStringLiteral("6. Wirksamkeitskontrolle")},
        {"home_zusatz3_text",
         QStringLiteral("Prüfen Sie nach der Umsetzung, ob die Maßnahmen ausreichen. Beurteilen und dokumentieren "
                        "Sie die Tätigkeit erneut, sobald sich die Arbeitsbedingungen, die Rechtslage oder der "
                        "Stand der Erkenntnisse ändern.")},
        {"home_zusatz4", QStringLiteral("Allgemeiner Hinweis:")},
        {"home_zusatz4_text",
         absaetze({
             QStringLiteral("Beziehen Sie die betroffenen Beschäftigten und ihre Vorgesetzten ein und, je nach "
                            "Fragestellung, auch die Fachkraft für Arbeitssicherheit, die Betriebsärztin oder den "
                            "Betriebsarzt, die Interessenvertretung der Beschäftigten und weitere Fachleute."),
             QStringLiteral("Weitere Beratung erhalten Sie bei den Präventionsfachleuten Ihres zuständigen "
                            "Unfallversicherungsträgers oder Ihrer Krankenkasse."),
         })},
    };
}

// Keeps two texts as lists of lines, because loops over Mitglieder and Mitwirkung extend them;
// they are joined only in the returned list.
QList<Seitentext> TexteImpressum()
{
    using namespace Einstellungen;

    QStringList herausgeber = {
        s(Initiative) + QStringLiteral(" (") + s(InitiativeKurz) + QStringLiteral(")"),
        QStringLiteral("Internet: ") + s(Webadresstext),
        QStringLiteral("E-Mail: ") + s(Initiativeadresse),
        QString(),
        s(InitiativeKurz) + QStringLiteral(" ist eine Kooperation der folgenden Organisationen:"),
    };
    // The empty line goes in front of an organisation, so none is left over at the end of the
    // text. One pass adds three elements, since + binds tighter than <<: two organisations take
    // the list from 5 to 11.
    for (const Organisation& o : Mitglieder) {
        herausgeber << QString()
                    << s(o.name) + QStringLiteral(" (") + s(o.kurzname) + QStringLiteral(")")
                    << s(o.anschrift);
    }

    // The first line serves as the title of this text, because the heading home_zusatz2 is
    // returned empty.
    QStringList mitwirkung = {
        QStringLiteral("Quendra 2018 – Detailversion des ") + Bericht,
        QStringLiteral("Die Detailversion und ihr Lexikon sind unter Mitwirkung der folgenden Personen entstanden:"),
    };
    // Adds an empty line and one line of names with their institution, so three rows take the list
    // from 2 to 8 elements.
    for (const Mitwirkende& m : Mitwirkung)
        mitwirkung << QString() << s(m.namen) + QStringLiteral(" (") + s(m.institution) + QStringLiteral(")");

    // Four blocks separated by empty elements: the report with its editions, the detailed version
    // with its versions, the two ISSN constants and the rights line. A period is added after
    // Fusszeile here, so one at the end of the constant would appear twice.
    const QString ausgaben = zeilen({
        Bericht,
        QStringLiteral("1. Auflage, März 2016"),
        QStringLiteral("2., überarbeitete Auflage, Mai 2018"),
        QString(),
        QStringLiteral("Quendra – Detailversion"),
        QStringLiteral("Version 2016, März 2016"),
        QStringLiteral("Version 2018, Mai 2018"),
        QString(),
        s(IssnDruck),
        s(IssnOnline),
        QString(),
        s(Fusszeile) + QStringLiteral(". Alle Rechte vorbehalten."),
    });

    // home_zusatz3, home_zusatz4 and the link labels are not in this list, so it says nothing
    // about what they show; home_detailversion is listed and emptied.
    return {
        {"home_ueberschrift", QStringLiteral("IMPRESSUM")},
        {"home_ueberschrift_text", QString()},
        {"home_aufbau", QStringLiteral("HERAUSGEGEBEN VON")},
        {"home_aufbau_text", zeilen(herausgeber)},
        {"home_zusatz1", QStringLiteral("AUTORINNEN UND AUTOREN")},
        {"home_zusatz1_text", zeilen({Bericht, s(Autoren)})},
        {"home_zusatz2", QString()},
        {"home_zusatz2_text", zeilen(mitwirkung)},
        {"home_kurzversion", QStringLiteral("OVUNET")},
        {"home_kurzversion_text", ausgaben},
        {"home_detailversion", QString()},
        {"home_detailversion_text", QString()},
    };
}
