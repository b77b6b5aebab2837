#include "documents/rtf/profildokument.h"

#include "data/datenstring.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Captions are made from the middle part of their key, so a test can find a row by a text such as
// "branche:}". Keys not set here, such as the one for the qualification, have no caption.
Formtexte beispieltexte()
{
    Formtexte t;
    const char* namen[] = {"taetigkeit_taetigkeit_label", "taetigkeit_anzahl_label", "taetigkeit_berufsbereich_label",
                           "taetigkeit_unternehmen_label", "taetigkeit_branche_label", "taetigkeit_einzelarbeitsplatz_label",
                           "taetigkeit_datum_label", "taetigkeit_bearbeiter_label", "taetigkeit_schichtarbeit_label",
                           "taetigkeit_arbeitszeit_label"};
    for (const char* n : namen)
        t.beschriftungen.insert(n, QString::fromUtf8(n).mid(11).chopped(6));  // "taetigkeit_anzahl_label" -> "anzahl"
    // Replaces the caption set by the loop; its umlaut shows that page one keeps UTF-8 in its
    // lines.
    t.beschriftungen["taetigkeit_anzahl_label"] = QStringLiteral("Anzahl der Beschäftigten");
    t.beschriftungen["taetigkeit_arbeitszeit_samstag_check"] = QStringLiteral("Samstag");
    t.beschriftungen["taetigkeit_arbeitszeit_bereitschaft_check"] = QStringLiteral("Bereitschaft");
    // The record stores a position in these lists, counted from 0: "1" means "Handel" here and
    // "3-Schicht" below.
    t.auswahllisten["taetigkeit_branche_combo"] = {QStringLiteral("Bau"), QStringLiteral("Handel")};
    t.auswahllisten["taetigkeit_schichtarbeit_schichtsystem_combo"] = {QStringLiteral("2-Schicht"),
                                                                       QStringLiteral("3-Schicht")};
    return t;
}

Taetigkeitsprofil mitBeschreibung(std::initializer_list<std::pair<const char*, const char*>> werte)
{
    Taetigkeitsprofil p;
    // Each call extends the string the call before returned. An empty list leaves the record
    // empty.
    for (const auto& [tag, wert] : werte)
        p[0] = DatenInString(p[0], tag, wert);
    return p;
}

RtfZeilen seite1(Profilart art, const Taetigkeitsprofil& p)
{
    RtfZeilen z;
    TaetigkeitsbeschreibungSchreiben(z, art, p, beispieltexte());
    return z;
}

// The first line of page 1 that contains `text`, with the one that follows.
QByteArray zeileMit(const RtfZeilen& z, const QByteArray& text, int danach = 0)
{
    for (qsizetype i = 0; i < z.size(); ++i)
        if (z[i].contains(text))
            return z.value(i + danach);
    return "<none>";
}

// Braces that are RTF groups, not escaped text.
int gruppentiefe(const QByteArray& rtf, int* tiefsteTiefe = nullptr)
{
    // A backslash hides the character after it: the brace in \{ is text, while in \\{ the two
    // backslashes belong together and the brace opens a group. The final depth alone is not
    // enough, since "}{" ends at 0 but dips to -1, which tiefsteTiefe reports.
    int tiefe = 0, min = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') { ++i; continue; }
        if (rtf[i] == '{') ++tiefe;
        if (rtf[i] == '}') min = std::min(min, --tiefe);
    }
    if (tiefsteTiefe) *tiefsteTiefe = min;
    return tiefe;
}

}  // namespace

TEST(RtfKopf, ShortAndDetailHeaders)
{
    RtfZeilen kurz, detail;
    RtfKopfSchreiben(kurz, Profilart::Kurzprofil);
    RtfKopfSchreiben(detail, Profilart::Detailprofil);
    ASSERT_EQ(kurz.size(), 105);
    ASSERT_EQ(detail.size(), 111);
    EXPECT_EQ(kurz.first(), QByteArray(R"({\rtf1\ansi\deff1\adeflang1025)"));
    EXPECT_EQ(kurz.last(), QByteArray(R"(\ftnbj\ftnstart1\ftnrstcont\ftnnar\aenddoc\aftnrstcont\aftnstart1\aftnnrlc)"));
    EXPECT_EQ(detail.last(), kurz.last());
    EXPECT_EQ(kurz[86], "}");
    EXPECT_TRUE(kurz[5].contains(R"(\red51\green204\blue51;\red255)"));
    EXPECT_TRUE(detail[5].contains(R"(\red145\green145\blue145;\red255)"));
    EXPECT_TRUE(detail[6].startsWith(R"(\green255\blue0;\red255\green0\blue0;)"));
    // every footer holds the notice, its sign as a hex escape
    const QByteArray fuss = R"({\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 \'a9 Arbeitskreis Quendra, Musterstadt 2018})";
    for (int n : {92, 95, 100, 103})
        EXPECT_TRUE(kurz[n - 1].endsWith(fuss)) << n;
    EXPECT_TRUE(kurz[94].contains(R"(\hich\f4\fs24\lang1031\loch\f4\fs24\lang1031 {)"));
    EXPECT_FALSE(detail[94].contains(R"(\loch\f4\fs24\lang1031 {)"));
    EXPECT_TRUE(detail[101].contains(R"({\footerf \pard)"));
    EXPECT_TRUE(detail[104].contains(R"({\footerl \pard)"));
    EXPECT_EQ(detail[107], detail[101]);
    EXPECT_TRUE(detail[102].endsWith(QByteArray(R"(\lang1031  {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 )") + fuss.mid(43)));
    for (const QByteArray& z : kurz + detail)
        for (const char c : z)
            ASSERT_LT(uchar(c), 0x80) << z.constData();
}

TEST(RtfWert, EscapesAndSpecialCharacters)
{
    struct Fall { const char* wert; const char* imDokument; };
    const Fall faelle[] = {
        {"a\\b{c}d", R"(a\\b\{c\}d)"},
        {"\\'e4", R"(\\'e4)"},
        {"Gr\xC3\xBC\xC3\x9F" "e \xC3\xA4\xC3\xB6\xC3\x9C\xC3\x84\xC3\x96", R"(Gr\u252\'3f\u223\'3fe \u228\'3f\u246\'3f\u220\'3f\u196\'3f\u214\'3f)"},
        {"20 \xC2\xB0" "C", R"(20 \'b0C)"},
        {"5 \xE2\x82\xAC", R"(5 \u8364\'3f)"},
        {"caf\xC3\xA9", R"(caf\u233\'3f)"},
        {"\xE2\x80\x9E" "zitiert\xE2\x80\x9C", R"(\u8222\'3fzitiert\u8220\'3f)"},
        {"\xEF\xBF\xBF", R"(\u-1\'3f)"},
        {"\xF0\x9F\x98\x80", R"(\u-10179\'3f\u-8704\'3f)"},
        {"sagt \"ja\" und \"\"nein\"\"", "sagt \"ja\" und \"\"nein\"\""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(SonderzeichenErsetzen(RtfWert(QByteArray(f.wert))), QByteArray(f.imDokument)) << f.wert;
    // Only CRLF becomes "; "; the single line feed before "vier" stays.
    EXPECT_EQ(RtfWertFlach(QByteArray("eins\r\nzwei\r\n{drei}\nvier")), QByteArray("eins; zwei; \\{drei\\}\nvier"));
    // Of the two carriage returns before the line feed only the second belongs to the CRLF, so the
    // first is kept.
    EXPECT_EQ(RtfWertFlach(QByteArray("a\\\r\r\nb\r")), QByteArray("a\\\\\r; b\r"));  // a lone CR stays
}

TEST(RtfDokument, EveryLineBreakBecomesCrLf)
{
    // Each entry gets a CRLF at its end, the empty one too. Inside an entry CRLF stays one break,
    // and a lone LF or CR becomes CRLF.
    const QByteArray fertig = RtfDokumentFertigstellen({"a", "b\r\nc", "d\ne\rf", ""});
    EXPECT_EQ(fertig, QByteArray("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n\r\n"));
}

TEST(Taetigkeitsbeschreibung, RowsOfPageOne)
{
    const Taetigkeitsprofil p = mitBeschreibung({{"Tätigkeit", "Maurer \"Hochbau\""}, {"Anzahl", "12"},
                                                 {"Unternehmen", "Bau GmbH\r\nWerk 2"}, {"Branche", "1"}});
    const RtfZeilen z = seite1(Profilart::Kurzprofil, p);
    EXPECT_EQ(z.first(), QByteArray(R"(\pard\plain \ltrpar\s19\cf0\qc\tx180\tx540\tx2632\tx4320{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb113\rtlch\af7\afs24\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7)"));
    EXPECT_EQ(z[9], QByteArray(R"(\hich\f7\fs24\lang1031\b\loch\f7\fs24\lang1031\b {\rtlch \ltrch\loch\f7\fs24\lang1031\i\b Maurer "Hochbau"})"));
    // row 2 "Anzahl": row opening A, cells line, four lines
    const RtfZeilen row2 = z.mid(10, 6);
    const RtfZeilen erwartet = {
        R"(\cell\row\pard \trowd\trql\trleft0\trrh-0\trpaddft3\trpaddt0\trpaddfl3\trpaddl170\trpaddfb3\trpaddb0\trpaddfr3\trpaddr0\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)",
        R"(\clcbpat4\cellx3156\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\cellx9638)",
        R"(\pard\intbl\pard\plain \intbl\ltrpar\s1\cf0\tx180\tx540\tx2700\tx4320{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb50\sa50\ql\rtlch\af7\afs22\lang1025\ab\ltrch\dbch\af7)",
        "\\langfe255\\hich\\f7\\fs22\\lang1031\\loch\\f7\\fs22\\lang1031 {\\rtlch \\ltrch\\loch\\f7\\fs22\\lang1031\\i0\\b0 Anzahl der Besch\xC3\xA4" "ftigten}",
        R"(\cell\pard\plain \intbl\ltrpar\s18\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb50\sa50\ql\rtlch\af7\afs22\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs22)",
        R"(\lang1031\loch\f7\fs22\lang1031 {\rtlch \ltrch\loch\f7\fs22\lang1031\i\b0 12})",
    };
    EXPECT_EQ(row2, erwartet);
    EXPECT_TRUE(zeileMit(z, "unternehmen:}", 2).endsWith(R"(\i\b0 Bau GmbH; Werk 2})"));
    EXPECT_EQ(z.last(), QByteArray("}"));  // the editor's value, the cell stays open
    // The fixed count catches an added or lost line that the spot checks above would miss.
    EXPECT_EQ(z.size(), 133);
}

TEST(Taetigkeitsbeschreibung, DetailVariantDiffersOnlyWhereItShould)
{
    const Taetigkeitsprofil p;
    const RtfZeilen kurz = seite1(Profilart::Kurzprofil, p);
    const RtfZeilen detail = seite1(Profilart::Detailprofil, p);
    ASSERT_EQ(kurz.size(), detail.size());
    // The last seven lines, from the date row on, have to be the same in both variants.
    const qsizetype datumszeile = kurz.size() - 7;
    int verschieden = 0;
    for (qsizetype i = 0; i < kurz.size(); ++i) {
        if (kurz[i] == detail[i])
            continue;
        ++verschieden;
        ASSERT_LT(i, datumszeile);
        QByteArray k = kurz[i];
        // Evens out the two differences allowed in any line before the date row: line spacing 360
        // against 276, and \trrh-0, which the detail variant leaves out.
        k.replace("\\sl360", "\\sl276").replace("\\trrh-0", "");
        // replace() changes k itself, so the last alternative below works on what the first one
        // left.
        if (k != detail[i]) {
            // the company row, the workplace label and the spacer row
            const bool erlaubt = k.replace("\\sb50", "\\sb170") == detail[i] || kurz[i].endsWith("einzelarbeitsplatz }")
                                 || k.replace("\\sb100\\sa100", "\\sb100\\sa50") == detail[i];
            EXPECT_TRUE(erlaubt) << kurz[i].constData() << "\n" << detail[i].constData();
        }
    }
    // Guards against a variant switch without effect: with two equal pages the loop would check
    // nothing.
    EXPECT_GT(verschieden, 20);
    EXPECT_TRUE(zeileMit(detail, "einzelarbeitsplatz").endsWith(" einzelarbeitsplatz}"));
    for (qsizetype i = datumszeile; i < kurz.size(); ++i)
        EXPECT_EQ(kurz[i], detail[i]);
    // The date part keeps the spacing of 360, and since its lines were just found equal, it does
    // so in the detail variant too.
    EXPECT_TRUE(kurz[datumszeile + 2].contains("\\sl360"));
}

TEST(Taetigkeitsbeschreibung, ComposedValues)
{
    // suche finds the caption line, danach counts the lines from there to the value, and endet is
    // how that line must end.
    struct Fall {
        std::initializer_list<std::pair<const char*, const char*>> werte;
        const char* suche;
        int danach;
        const char* endet;
    };
    // "-1", "7" and "x" are no positions in the list of two branches and give an empty value.
    // "Samstag", "Bereitschaft" and the free text stand in a second value line, four lines after
    // the caption. Free text for shift work replaces the chosen system, and a missing number of
    // persons leaves two blanks after "mit". The qualification has no caption in the sample texts,
    // so its row is found by a tab stop.
    const Fall faelle[] = {
        {{{"Branche", "-1"}}, "branche:}", 2, R"(\i\b0 })"},
        {{{"Branche", "7"}}, "branche:}", 2, R"(\i\b0 })"},
        {{{"Branche", "x"}}, "branche:}", 2, R"(\i\b0 })"},
        {{{"Branche", "1"}}, "branche:}", 2, R"(\i\b0 Handel})"},
        {{{"Voll-/Teilzeit", "Teilzeit"}, {"Teilzeit-Zeiten", "8-12"}, {"Gleitzeit", "ja"}}, "arbeitszeit:}", 2,
         "\\i\\b0 Teilzeit: 8-12\r\n; Gleitzeit}"},
        {{{"Voll-/Teilzeit", "Vollzeit"}}, "arbeitszeit:}", 2, R"(\i\b0 Vollzeit})"},
        {{{"Samstag", "ja"}, {"Bereitschaft", "ja"}, {"Arbeitszeit-Sonstige", "{nachts}"}}, "arbeitszeit:}", 4,
         R"(\i\b0 Samstag, Bereitschaft, \{nachts\}})"},
        {{{"Schichtarbeit", "ja"}, {"Schichtsystem", "1"}}, "schichtarbeit:}", 2, R"(\i\b0 3-Schicht})"},
        {{{"Schichtarbeit", "ja"}, {"Schichtsystem", "1"}, {"Schichtarbeit-Sonstige", "Nacht"}}, "schichtarbeit:}", 2, R"(\i\b0 Nacht})"},
        {{{"Schichtarbeit", "nein"}}, "schichtarbeit:}", 2, R"(\i\b0 nein})"},
        {{{"Einzel-/Gemeinschaftsarbeitsplatz", "Gemeinschaftsarbeitsplatz"}}, "einzelarbeitsplatz }", 2,
         R"(\i\b0 Gemeinschaftsarbeitsplatz mit  Person(en)})"},
        {{{"Einzel-/Gemeinschaftsarbeitsplatz", "Einzelarbeitsplatz"}}, "einzelarbeitsplatz }", 2, R"(\i\b0 Einzelarbeitsplatz})"},
        {{{"Qualifikation-Sonstige", "Meister"}}, "\\tx10205{", 2, "(Sonstige: Meister)}"},
        {{}, "\\tx10205{", 2, "}"},
    };
    for (const Fall& f : faelle) {
        const RtfZeilen z = seite1(Profilart::Kurzprofil, mitBeschreibung(f.werte));
        EXPECT_TRUE(zeileMit(z, f.suche, f.danach).endsWith(f.endet))
            << f.suche << " -> " << zeileMit(z, f.suche, f.danach).constData();
    }
}

// A caption that needs more than one line keeps the width of its cell on
// every line: no caption paragraph of page 1 or of the page-2 head has a
// hanging indent. The value cells of the head keep theirs.
TEST(Taetigkeitsbeschreibung, CaptionsHaveNoHangingIndent)
{
    // Each caption is its own key here, so "_label" in a paragraph marks it as a caption.
    Formtexte texte;
    for (const char* n : {"taetigkeit", "anzahl", "berufsbereich", "unternehmen", "beschaeftigte", "betriebsbereich",
                          "ansprechpartner", "branche", "unfall", "qualifikation", "kenntnisse", "arbeitsaufgaben",
                          "arbeitsplatz", "arbeitsmittel", "arbeitszeit", "schichtarbeit", "einzelarbeitsplatz",
                          "weiteres", "datum", "bearbeiter"}) {
        const QString name = QStringLiteral("taetigkeit_%1_label").arg(QLatin1String(n));
        texte.beschriftungen.insert(name, name);
    }
    const Taetigkeitsprofil p = mitBeschreibung({{"Tätigkeit", "Wert der Tätigkeit"}, {"Unternehmen", "Wert des Unternehmens"}});
    for (const Profilart art : {Profilart::Kurzprofil, Profilart::Detailprofil}) {
        // Page one and the head go into the same list, so their captions are counted together.
        RtfZeilen z;
        TaetigkeitsbeschreibungSchreiben(z, art, p, texte);
        ProfilkopfSchreiben(z, art, p, texte);
        int beschriftungen = 0;
        QStringList kopfwerte;
        // The lines are joined first because the indent words searched for below may be spread
        // over two lines.
        for (const QString& absatz : QString::fromUtf8(z.join()).split(QStringLiteral("\\pard"))) {
            if (absatz.contains(QStringLiteral("_label"))) {
                ++beschriftungen;
                EXPECT_FALSE(absatz.contains(QStringLiteral("\\fi-"))) << absatz.toStdString();
                // A left indent of 0 is allowed, hence [1-9]. \lin does not match, because a
                // letter follows \li there.
                EXPECT_FALSE(absatz.contains(QRegularExpression(QStringLiteral("\\\\li[1-9]")))) << absatz.toStdString();
            }
            // This indent marks the value cells of the head. The value is the text between \i\b0
            // and the next closing brace.
            if (absatz.contains(QStringLiteral("\\li255\\ri0\\lin255\\rin0\\fi-255")))
                kopfwerte << absatz.section(QStringLiteral("\\i\\b0 "), 1).section(QLatin1Char('}'), 0, 0);
        }
        EXPECT_EQ(beschriftungen, 24);  // 20 on page 1, 4 in the head
        EXPECT_EQ(kopfwerte, QStringList({"Wert der Tätigkeit", "Wert des Unternehmens"}));
    }
}

TEST(Profilkopf, TitleAndHeadTable)
{
    const Taetigkeitsprofil p = mitBeschreibung({{"Unternehmen", "A\r\nB"}, {"Branche", "0"}});
    RtfZeilen kurz, detail;
    ProfilkopfSchreiben(kurz, Profilart::Kurzprofil, p, beispieltexte());
    ProfilkopfSchreiben(detail, Profilart::Detailprofil, p, beispieltexte());
    ASSERT_EQ(kurz.size(), 30);
    // Page one ends with an open cell, so the head closes that row before it starts a new page.
    EXPECT_TRUE(kurz[0].startsWith(R"(\cell\row\pard \page\pard\plain)"));
    EXPECT_TRUE(kurz[1].endsWith(R"(\i0\b KURZ{\caps profil}})"));
    EXPECT_TRUE(detail[1].endsWith(R"(\i0\b {\caps Detailprofil}})"));
    EXPECT_TRUE(kurz[19].endsWith(R"(\i\b0 A; B})"));
    EXPECT_TRUE(kurz[25].endsWith(R"(\i\b0 Bau})"));
    EXPECT_EQ(kurz[11], kurz[9]);
    EXPECT_EQ(kurz.last(), QByteArray(R"(\ltrch\dbch\af7\langfe255\hich\f7\fs10\lang1031\loch\f7\fs10\lang1031 )"));
    kurz.removeAt(1);
    detail.removeAt(1);
    EXPECT_EQ(kurz, detail);
}

TEST(Abschluss, DateAndEditorThenEnd)
{
    RtfZeilen z;
    AbschlussSchreiben(z, mitBeschreibung({{"Datum", "1.2.2018"}, {"Bearbeiter", "M\xC3\xBCller {QS}"}}), beispieltexte());
    ASSERT_EQ(z.size(), 10);
    EXPECT_TRUE(z[0].startsWith(R"(\cell\row\pard \pard\plain \ltrpar\s3)"));
    // Caption and value share one text group here, unlike in the rows of page one, where each has
    // its own cell.
    EXPECT_TRUE(z[4].endsWith(R"(\i0\b0 datum: 1.2.2018})"));
    EXPECT_TRUE(z[6].endsWith("\\i0\\b0 bearbeiter: M\xC3\xBCller \\{QS\\}}"));
    // This brace closes the group opened by {\rtf1 in the header, so it has to be the end of the
    // document.
    EXPECT_EQ(z.last(), QByteArray(R"(\par })"));
}

TEST(ProfilDokument, WholeDocumentBalancesWhateverTheValues)
{
    // Unescaped, "}}}" would close groups of the document early, and the single backslash would
    // hide the brace after it.
    const Taetigkeitsprofil p = mitBeschreibung({{"Tätigkeit", "}}}"}, {"Weiteres", "{\\par"}, {"Bearbeiter", "\\"}});
    // A table function has to begin by closing the open row and to leave its own last cell open,
    // because the closing part starts with \cell\row.
    const QByteArray rtf = ProfilDokumentErstellen(Profilart::Kurzprofil, p, beispieltexte(), [](RtfZeilen& z) {
        z << "\\cell\\row\\pard \\trowd\\cellx9638" << "\\pard\\intbl x";
    });
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\deff1\\adeflang1025\r\n"));
    EXPECT_TRUE(rtf.endsWith("\r\n\\par }\r\n"));
    // Equal counts of CRLF, LF and CR mean that no CR or LF stands outside a pair.
    EXPECT_EQ(rtf.count("\r\n"), rtf.count('\n'));
    EXPECT_EQ(rtf.count("\r\n"), rtf.count('\r'));
    int tiefste = 0;
    EXPECT_EQ(gruppentiefe(rtf, &tiefste), 0);
    EXPECT_EQ(tiefste, 0);
}

TEST(ProfilDokument, WritesWholeOrReportsTheFile)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("profil.rtf");
    // An empty table function is allowed and still gives a document with its proper end.
    ASSERT_TRUE(ProfilDokumentSchreiben(pfad, Profilart::Kurzprofil, {}, beispieltexte(), {}));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().endsWith("\\par }\r\n"));

    const QString fehlt = dir.filePath("fehlt/profil.rtf");
    // The folder is missing, so the file cannot be created. The message has to name the path with
    // the platform's own separators.
    const Schreibergebnis r = ProfilDokumentSchreiben(fehlt, Profilart::Kurzprofil, {}, beispieltexte(), {});
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.fehler.contains(QDir::toNativeSeparators(fehlt))) << r.fehler.toStdString();
    EXPECT_FALSE(QFile::exists(fehlt));
}

TEST(WeitereMerkmaleUmstellen, OneFeatureIsCopiedAndNothingIsLost)
{
    Taetigkeitsprofil p;
    p[4] = DatenInString(p[4], "Antwort Frage 10 Unterfrage 0", "ja");
    p[4] = DatenInString(p[4], "Intensitaet Frage 10 Unterfrage 0", "3");
    p[4] = DatenInString(p[4], "Bemerkung Frage 10 Unterfrage 0", "laut \"sehr\"");
    const Taetigkeitsprofil vorher = p;

    // With no feature, or with two, question 10 keeps its remark for its own row and the record is
    // not changed.
    for (const QStringList& merkmale : {QStringList{}, QStringList{"a", "b"}}) {
        Taetigkeitsprofil q = p;
        WeitereMerkmaleUmstellen(q, merkmale);
        EXPECT_EQ(q, vorher);
        EXPECT_EQ(WeitereMerkmaleBemerkung(q, merkmale), QByteArray("laut \"sehr\""));
    }

    // With a single feature, answer, intensity and remark are copied from "Unterfrage 0" to
    // "Unterfrage 1". The source stays, but the remark for the row of question 10 is now empty, as
    // the feature's row shows it.
    WeitereMerkmaleUmstellen(p, {"Hitze"});
    EXPECT_EQ(DatenAusString(p[4], "Antwort Frage 10 Unterfrage 1"), "ja");
    EXPECT_EQ(DatenAusString(p[4], "Intensitaet Frage 10 Unterfrage 1"), "3");
    EXPECT_EQ(DatenAusString(p[4], "Bemerkung Frage 10 Unterfrage 1"), "laut \"sehr\"");
    EXPECT_EQ(DatenAusString(p[4], "Bemerkung Frage 10 Unterfrage 0"), "laut \"sehr\"");
    EXPECT_EQ(WeitereMerkmaleBemerkung(p, {"Hitze"}), QByteArray());
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(DatenAusString(p[k], "x"), QByteArray());
    // Each document written runs the copy again, so a second run must leave the record as it is.
    const Taetigkeitsprofil einmal = p;
    WeitereMerkmaleUmstellen(p, {"Hitze"});
    EXPECT_EQ(p, einmal);

    // a newer remark on the question page reaches the next document
    p[4] = DatenInString(p[4], "Bemerkung Frage 10 Unterfrage 0", "neu");
    // The copy starts from "Unterfrage 0" again, so "neu" replaces the older text.
    WeitereMerkmaleUmstellen(p, {"Hitze"});
    EXPECT_EQ(DatenAusString(p[4], "Bemerkung Frage 10 Unterfrage 1"), "neu");
}
