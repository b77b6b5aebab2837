// Both profiles of a fully filled activity, opened in LibreOffice and read back
// from PDF: every caption and every typed value of the description stands as
// whole words, none broken inside a word, with the shipped language file and
// with one whose captions are about 120 characters long.

#include "data/datenstring.h"
#include "data/sprachpaket.h"
#include "documents/rtf/detailprofil.h"
#include "documents/rtf/kurzprofil.h"
#include "libreoffice.h"
#include "vollstaendige_taetigkeit.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString GeliefertesSprachpaket = QStringLiteral(QUENDRA_SOURCE_DIR "/resources/sprachpaket.txt");

// The captions of page 1 (the check boxes of the working time in its value
// cell), of the head of page 2 and of the closing table.
const QStringList BeschriftungenSeite1{
    "taetigkeit_taetigkeit_label", "taetigkeit_anzahl_label", "taetigkeit_berufsbereich_label",
    "taetigkeit_unternehmen_label", "taetigkeit_beschaeftigte_label", "taetigkeit_betriebsbereich_label",
    "taetigkeit_ansprechpartner_label", "taetigkeit_branche_label", "taetigkeit_unfall_label",
    "taetigkeit_qualifikation_label", "taetigkeit_kenntnisse_label", "taetigkeit_arbeitsaufgaben_label",
    "taetigkeit_arbeitsplatz_label", "taetigkeit_arbeitsmittel_label", "taetigkeit_arbeitszeit_label",
    "taetigkeit_arbeitszeit_flexibel_check", "taetigkeit_arbeitszeit_unregelmaessig_check",
    "taetigkeit_arbeitszeit_samstag_check", "taetigkeit_arbeitszeit_sonntag_check",
    "taetigkeit_arbeitszeit_bereitschaft_check", "taetigkeit_schichtarbeit_label",
    "taetigkeit_einzelarbeitsplatz_label", "taetigkeit_weiteres_label", "taetigkeit_datum_label",
    "taetigkeit_bearbeiter_label",
};
const QStringList BeschriftungenKopf{"taetigkeit_taetigkeit_label", "taetigkeit_anzahl_label",
                                     "taetigkeit_unternehmen_label", "taetigkeit_branche_label"};
const QStringList BeschriftungenAbschluss{"taetigkeit_datum_label", "taetigkeit_bearbeiter_label"};

// The values typed into the description of VollstaendigeTaetigkeit, and the
// choice fields, on page 1, in the head and in the closing table.
const QStringList WerteSeite1{
    "Tätigkeit", "Anzahl", "Unternehmen", "Beschäftigte", "Betriebsbereich", "Ansprechpartner", "Unfall",
    "Qualifikation-Sonstige", "Kenntnisse", "Arbeitsaufgaben", "Arbeitsplatz", "Arbeitsmittel", "Vollzeit-Zeiten",
    "Gleitzeit-Zeiten", "Arbeitszeit-Sonstige", "Schichtarbeit-Sonstige", "Weiteres", "Datum", "Bearbeiter",
};
const QStringList WerteKopf{"Tätigkeit", "Anzahl", "Unternehmen"};
const QStringList WerteAbschluss{"Datum", "Bearbeiter"};
const QList<std::pair<QString, QString>> AuswahlSeite1{{"Berufsbereich", "taetigkeit_berufsbereich_combo"},
                                                        {"Branche", "taetigkeit_branche_combo"},
                                                        {"Qualifikation", "taetigkeit_qualifikation_combo"}};
const QList<std::pair<QString, QString>> AuswahlKopf{{"Branche", "taetigkeit_branche_combo"}};

// The lines of a language file, read as the program reads it (ISO-8859-1).
QList<QByteArray> zeilenVon(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> zeilen = datei.readAll().split('\n');
    for (QByteArray& z : zeilen)
        if (z.endsWith('\r'))
            z.chop(1);
    return zeilen;
}

// What the window takes from a language file: each line names its control
// ("NN name = ..."), captions from lines 0 to 35, choice lists after them.
Formtexte formtexteAus(const QString& pfad)
{
    Formtexte texte;
    const QList<QByteArray> zeilen = zeilenVon(pfad);
    for (int i = 0; i < SprachpaketZeilen && i < zeilen.size(); ++i) {
        const QString name = QString::fromLatin1(zeilen[i].split(' ').value(1)).toLower();
        if (i < SprachpaketBeschriftungen)
            texte.beschriftungen.insert(name, SprachpaketLabels(i, pfad));
        else
            texte.auswahllisten.insert(name, SprachpaketOptionen(i, pfad));
    }
    return texte;
}

// The shipped language file with every caption lengthened to about 120
// characters of ordinary words.
QString langesSprachpaket(const QString& ordner)
{
    const QString anhang = QStringLiteral(
        "wie im Betrieb genannt, mit den Angaben aus dem Gespräch vor Ort, den Unterlagen der Abteilung und den "
        "Hinweisen der Fachkraft zur Tätigkeit und zum Arbeitsplatz");
    QList<QByteArray> zeilen = zeilenVon(GeliefertesSprachpaket);
    for (int i = 0; i < SprachpaketBeschriftungen; ++i) {
        const QString kurz = SprachpaketText(zeilen[i]);
        QString lang = kurz + ' ' + anhang;
        lang.truncate(lang.lastIndexOf(' ', 120));
        QByteArray& z = zeilen[i];
        const qsizetype anfang = z.indexOf('"');
        z = z.left(anfang + 1) + lang.toLatin1() + z.mid(z.indexOf("\";", anfang + 1));
    }
    const QString pfad = QDir(ordner).filePath(QStringLiteral("sprachpaket-lang.txt"));
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(zeilen.join("\r\n")) < 0)
        return {};
    return pfad;
}

// Punctuation around a word does not count: a caption is followed by ":", a
// value may stand in parentheses or before "; ".
QString ohneSatzzeichen(const QString& wort)
{
    static const QRegularExpression rand(QStringLiteral("^[(\"]+|[):;,\"]+$"));
    return QString(wort).remove(rand);
}

QStringList woerterVon(const QString& text)
{
    QStringList woerter;
    for (const QString& w : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (const QString ohne = ohneSatzzeichen(w); !ohne.isEmpty())
            woerter << ohne;
    return woerter;
}

// The lines of pdftotext's output (a page ends with a form feed), NFKC-
// normalised (ligatures as letters).
QStringList zeilenVonPdf(const QString& text)
{
    return text.normalized(QString::NormalizationForm_KC).replace('\f', '\n').split('\n');
}

// The words of some lines. A line may end after a hyphen or slash of the text
// itself ("Ansprechpartner/" and "-in"): the two parts are joined as they
// stand when that gives an expected word, so a hyphen that the reader added
// inside a word still leaves that word broken.
QStringList gelesen(const QStringList& zeilen, const QSet<QString>& erwartet)
{
    QStringList woerter;
    bool anhaengen = false;
    for (const QString& zeile : zeilen) {
        const QStringList teile = zeile.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (int i = 0; i < teile.size(); ++i) {
            const QString wort = ohneSatzzeichen(teile[i]);
            if (anhaengen && i == 0 && !woerter.isEmpty() && erwartet.contains(woerter.last() + wort))
                woerter.last() += wort;
            else if (!wort.isEmpty())
                woerter << wort;
        }
        anhaengen = !teile.isEmpty() && (teile.last().endsWith('-') || teile.last().endsWith('/'));
    }
    return woerter;
}

// The words of the expected texts that the reader shows fewer times than they
// occur in those texts: a word broken apart is missing as a whole. Counting
// words, not runs of them, keeps this independent of the order in which the
// reader puts a row broken across a page.
QStringList fehlendeWoerter(const QStringList& erwartet, const QStringList& zeilen)
{
    QHash<QString, int> soll;
    for (const QString& text : erwartet)
        for (const QString& wort : woerterVon(text))
            ++soll[wort];
    QHash<QString, int> ist;
    for (const QString& wort : gelesen(zeilen, QSet<QString>(soll.keyBegin(), soll.keyEnd())))
        ++ist[wort];
    QStringList fehlend;
    for (auto it = soll.cbegin(); it != soll.cend(); ++it)
        if (ist.value(it.key()) < it.value())
            fehlend << QStringLiteral("%1 (%2 of %3)").arg(it.key()).arg(ist.value(it.key())).arg(it.value());
    fehlend.sort();
    return fehlend;
}

struct Teil {
    QString name;
    QStringList beschriftungen, werte;
    QList<std::pair<QString, QString>> auswahl;
};

}  // namespace

TEST_F(LibreOfficePdf, ProfileZeigenBeschriftungenUndWerteAlsGanzeWoerter)
{
    const QString langesPaket = langesSprachpaket(ordner());
    ASSERT_FALSE(langesPaket.isEmpty());
    const QStringList merkmale{QStringLiteral("Schweißrauch in der Kabine")};
    const Taetigkeitsprofil taetigkeit = VollstaendigeTaetigkeit(merkmale);

    struct Dokument {
        QString name;
        Formtexte texte;
    };
    QList<Dokument> dokumente;
    QStringList rtfDateien;
    for (const auto& [paket, pfad] : {std::pair{QStringLiteral("geliefert"), GeliefertesSprachpaket},
                                      std::pair{QStringLiteral("lang"), langesPaket}}) {
        const Formtexte texte = formtexteAus(pfad);
        ASSERT_EQ(texte.beschriftungen.size(), SprachpaketBeschriftungen) << pfad.toStdString();
        for (const QString art : {QStringLiteral("kurz"), QStringLiteral("detail")}) {
            const QString rtf = QDir(ordner()).filePath(art + '-' + paket + ".rtf");
            Taetigkeitsprofil p = taetigkeit;
            const Schreibergebnis ergebnis = art == QStringLiteral("kurz")
                                                 ? KurzprofilSchreiben(rtf, p, merkmale, texte)
                                                 : DetailprofilSchreiben(rtf, p, merkmale, texte);
            ASSERT_TRUE(ergebnis.ok) << ergebnis.fehler.toStdString();
            dokumente.append({art + '-' + paket, texte});
            rtfDateien << rtf;
        }
    }
    const QStringList pdfs = umwandeln(rtfDateien, QStringLiteral("pdf"));
    ASSERT_EQ(pdfs.size(), rtfDateien.size());

    const Teil teile[] = {{QStringLiteral("page 1"), BeschriftungenSeite1, WerteSeite1, AuswahlSeite1},
                          {QStringLiteral("head of page 2"), BeschriftungenKopf, WerteKopf, AuswahlKopf},
                          {QStringLiteral("closing table"), BeschriftungenAbschluss, WerteAbschluss, {}}};
    for (int d = 0; d < dokumente.size(); ++d) {
        const Formtexte& texte = dokumente[d].texte;
        const QStringList zeilen = zeilenVonPdf(pdfText(pdfs[d]));
        // Page 1 ends where the head's title begins, the head where the first
        // section table begins; after the tables only the closing table shows
        // the description again.
        const auto ab = [&](qsizetype von, const QRegularExpression& muster) {
            const qsizetype z = zeilen.indexOf(muster, von);
            return z < 0 ? zeilen.size() : z;
        };
        const qsizetype kopf = ab(0, QRegularExpression(QStringLiteral("(KURZ|DETAIL)PROFIL")));
        const qsizetype tabellen = ab(kopf, QRegularExpression(QStringLiteral("Arbeitsumgebung\\b.*")));
        ASSERT_LT(tabellen, zeilen.size()) << dokumente[d].name.toStdString() << '\n'
                                           << zeilen.join('\n').toStdString();
        const QStringList teilZeilen[] = {zeilen.mid(0, kopf), zeilen.mid(kopf, tabellen - kopf), zeilen.mid(tabellen)};

        for (int t = 0; t < 3; ++t) {
            QStringList erwartet;
            for (const QString& control : teile[t].beschriftungen)
                erwartet << texte.beschriftung(control);
            for (const QString& tag : teile[t].werte)
                erwartet << QString::fromUtf8(DatenAusString(taetigkeit[0], tag.toUtf8()));
            for (const auto& [tag, combo] : teile[t].auswahl)
                erwartet << texte.auswahl(combo, QString::fromUtf8(DatenAusString(taetigkeit[0], tag.toUtf8())));
            const QStringList fehlend = fehlendeWoerter(erwartet, teilZeilen[t]);
            EXPECT_TRUE(fehlend.isEmpty()) << dokumente[d].name.toStdString() << ", " << teile[t].name.toStdString()
                                           << ": words broken apart:\n  " << fehlend.join("\n  ").toStdString()
                                           << "\nLibreOffice shows:\n" << teilZeilen[t].join('\n').toStdString();
        }
    }
}
