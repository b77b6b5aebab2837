/*
 * Checks the short profile, from single table lines up to the file on disk. The table tests let
 * KurzprofilTabelleSchreiben fill a list of RTF lines, cut it into rows with zeilenDerTabelle and
 * compare lines by their fixed position in the row, so a writer that breaks its lines elsewhere
 * fails them even if the page looks the same. Records come from mitAntwort and are passed by
 * reference, which lets a test compare them before and after. The last tests go through
 * KurzprofilErstellen and KurzprofilSchreiben and have LibreOffice read the result.
 */
#include "documents/rtf/kurzprofil.h"

#include "data/datenstring.h"
#include "libreoffice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Heading rows have \trkeep between \trleft0 and \trrh-0, so this prefix matches question and
// feature rows but no heading.
const QByteArray ZeilenAnfang = R"(\cell\row\pard \trowd\trql\trleft0\trrh-0\trpaddft3\trpaddt0\trpaddfl3\trpaddl108)";
// An empty text group on a line of its own in an answered cell. contains() and indexOf() on a row
// compare whole lines, so the same group at the end of a longer line does not count.
const QByteArray Marke = R"({\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 })";

// The table rows (question and feature rows) of a table, each as its lines.
QList<RtfZeilen> zeilenDerTabelle(const RtfZeilen& tabelle)
{
    // A row begins with the \cell\row\pard that ends the row before it, so the cut is made there.
    // The table's first line has to be such a line too, because last() needs a list that is not
    // empty.
    QList<RtfZeilen> zeilen;
    for (const QByteArray& z : tabelle) {
        if (z.startsWith("\\cell\\row\\pard "))
            zeilen.append(RtfZeilen());
        zeilen.last() << z;
    }
    QList<RtfZeilen> fragen;
    for (const RtfZeilen& z : zeilen)
        if (z.first().startsWith(ZeilenAnfang))
            fragen << z;
    return fragen;
}

RtfZeilen tabelle(Taetigkeitsprofil& p, const QStringList& merkmale = {})
{
    RtfZeilen z;
    KurzprofilTabelleSchreiben(z, p, merkmale);
    return z;
}

// "Unterfrage 0" is the entry of the question itself; features use 1 and up. The second
// DatenInString call works on the result of the first, so both entries end up in the same section
// string.
Taetigkeitsprofil mitAntwort(int abschnitt, int frage, const char* antwort, const char* bemerkung = "")
{
    Taetigkeitsprofil p;
    const QByteArray n = QByteArray::number(frage);
    p[abschnitt] = DatenInString(p[abschnitt], "Antwort Frage " + n + " Unterfrage 0", antwort);
    p[abschnitt] = DatenInString(p[abschnitt], "Bemerkung Frage " + n + " Unterfrage 0", bemerkung);
    return p;
}

}  // namespace

TEST(Kurzprofil, EmptyRecordGivesAllRowsWithoutBars)
{
    Taetigkeitsprofil p;
    const RtfZeilen t = tabelle(p);
    EXPECT_EQ(t.count(QByteArray(R"(\cell\row\pard \trowd\trql\trleft0\trkeep\trrh-0\trpaddft3\trpaddt0\trpaddfl3\trpaddl108\trpaddfb3\trpaddb0\trpaddfr3\trpaddr108\clbrdrt\brdrs\brdrw1\brdrcf9)")), 4);
    const QList<RtfZeilen> zeilen = zeilenDerTabelle(t);
    // Rows per section: 11 + 8 + 11 + 10 = 40. Section 2 therefore starts at index 11, section 3
    // at 19 and section 4 at 30; the fixed indexes in the other tests build on this.
    ASSERT_EQ(zeilen.size(), 40);
    for (const RtfZeilen& z : zeilen) {
        EXPECT_EQ(z.size(), 20);  // 23 lines less the three places for an answer mark
        EXPECT_FALSE(z.join().contains("clcbpat"));
        EXPECT_FALSE(z.contains(Marke));
    }
    EXPECT_TRUE(t[6].endsWith(R"(\i0\b Arbeitsumgebung})"));
    EXPECT_TRUE(zeilen[0][9].endsWith(R"(\i0\b0 Unfallgef\'e4hrdungen})"));
    // Table lines still hold raw UTF-8. The umlaut becomes an RTF escape only when the document is
    // put together.
    EXPECT_TRUE(zeilen[29][9].endsWith("\\i0\\b0 Ung\xC3\xBCnstige Arbeitszeiten}"));
    EXPECT_TRUE(zeilen[39][9].endsWith(R"(\i0\b0 Weitere Merkmale})"));
    EXPECT_EQ(t.last(), "}");
    EXPECT_EQ(p, Taetigkeitsprofil());
}

TEST(Kurzprofil, AnswerBarPerAnswer)
{
    // section 3, question 6 "Verantwortung": all cells in their standard form
    struct Fall { const char* antwort; const char* nein; const char* moeglich; const char* ja; int marke; };
    // The bar grows from the left: "nein" colours one answer cell, "möglich" two and "ja" three,
    // each answer in its own colour, and the mark goes into the last coloured cell. Answers are
    // compared exactly, so "Ja" counts as none.
    const Fall faelle[] = {
        {"ja", "\\clcbpat13", "\\clcbpat13", "\\clcbpat13", 3},
        {"nein", "\\clcbpat10", "", "", 1},
        {"m\xC3\xB6glich", "\\clcbpat11", "\\clcbpat11", "", 2},
        {"Ja", "", "", "", 0},
        {"nicht eingestuft", "", "", "", 0},
        {"", "", "", "", 0},
    };
    // The end of a cell's borders. A colour would stand between this and \cellx, so an empty
    // expected colour also proves that the cell has none.
    const QByteArray rand = R"(\clbrdrr\brdrs\brdrw1\brdrcf9)";
    for (const Fall& f : faelle) {
        Taetigkeitsprofil p = mitAntwort(3, 6, f.antwort, "zwei\r\nZeilen \"\" {x}");
        const RtfZeilen z = zeilenDerTabelle(tabelle(p)).at(11 + 8 + 5);
        ASSERT_TRUE(z[9].endsWith("Verantwortung}"));
        EXPECT_TRUE(z[2].endsWith(rand + f.nein + "\\cellx4396")) << f.antwort;
        EXPECT_TRUE(z[3].endsWith(rand + f.moeglich + "\\cellx5150\\clbrdrt\\brdrs\\brdrw1\\brdrcf9")) << f.antwort;
        EXPECT_TRUE(z[4].contains(rand + f.ja + "\\cellx5781")) << f.antwort;
        EXPECT_EQ(z.size(), f.marke ? 21 : 20);
        EXPECT_EQ(z.indexOf(Marke), f.marke ? 10 + 2 * f.marke : -1) << f.antwort;
        // The remark is the line before the closing brace. Its CRLF has become "; " and its braces
        // are escaped, while doubled quotes stay.
        EXPECT_EQ(z[z.size() - 2], QByteArray(R"(zwei; Zeilen "" \{x\})"));
    }

    // the whole row for "ja"
    Taetigkeitsprofil p = mitAntwort(3, 6, "ja", "Bemerkung");
    const RtfZeilen erwartet = {
        R"(\cell\row\pard \trowd\trql\trleft0\trrh-0\trpaddft3\trpaddt0\trpaddfl3\trpaddl108\trpaddfb3\trpaddb0\trpaddfr3\trpaddr108\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1)",
        R"(\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx489\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)",
        R"(\clbrdrr\brdrs\brdrw1\brdrcf9\cellx3703\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat13\cellx4396)",
        R"(\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat13\cellx5150\clbrdrt\brdrs\brdrw1\brdrcf9)",
        R"(\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat13\cellx5781\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9)",
        R"(\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx9638)",
        R"(\pard\intbl\pard\plain \intbl\ltrpar\s1\cf0\qc{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)",
        R"(\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 6})",
        R"(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031\loch\f7)",
        R"(\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 Verantwortung})",
        R"(\cell\pard\plain \intbl\ltrpar\s18\cf0\qc\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)",
        R"(\loch\f7\fs16\lang1031 )",
        R"(\cell\pard\plain \intbl\ltrpar\s18\cf0\qc\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)",
        R"(\loch\f7\fs16\lang1031 )",
        R"(\cell\pard\plain \intbl\ltrpar\s18\cf0\qc\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)",
        R"(\loch\f7\fs16\lang1031 )",
        R"({\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 })",
        R"(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)",
        R"(\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i\b0 )",
        "Bemerkung",
        "}",
    };
    EXPECT_EQ(zeilenDerTabelle(tabelle(p)).at(24), erwartet);
}

TEST(Kurzprofil, CellFormsOfSpecialRows)
{
    Taetigkeitsprofil p = mitAntwort(1, 11, "nein");
    const QList<RtfZeilen> z = zeilenDerTabelle(tabelle(p));
    // section 1 row 11: answer cell "nein" in form A, title T2
    EXPECT_TRUE(z[10][8].contains(R"(\intbl\ltrpar\s31\cf0)"));
    EXPECT_TRUE(z[10][10].contains(R"(\s1\cf0\qc{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\rtlch\af7\afs20)"));
    EXPECT_EQ(z[10][12], Marke);
    // section 4 row 1: form B; section 2 row 1: remark R1; section 1 row 3: title T1
    EXPECT_TRUE(z[30][10].contains(R"(\sb48\rtlch\af7\afs16\lang1025\ab\ltrch)"));
    EXPECT_TRUE(z[11][16].contains(R"(\cell\pard\plain \intbl\ltrpar\s1\cf0\tx10205{)"));
    EXPECT_TRUE(z[2][8].contains(R"(\sb48\ql\rtlch\af7\afs16\lang1025\ab\ltrch)"));
}

TEST(Kurzprofil, FeatureRowsForNoneOneAndTwoFeatures)
{
    Taetigkeitsprofil basis = mitAntwort(4, 10, "ja", "zu Merkmalen");
    basis[4] = DatenInString(basis[4], "Intensitaet Frage 10 Unterfrage 0", "2");

    {  // no feature: "Weitere Merkmale" is the last row and shows its remark
        Taetigkeitsprofil p = basis;
        const QList<RtfZeilen> z = zeilenDerTabelle(tabelle(p));
        ASSERT_EQ(z.size(), 40);
        // The stored answer "ja" draws no bar in this row; only the remark is shown.
        EXPECT_FALSE(z.last().join().contains("clcbpat"));
        EXPECT_EQ(z.last()[18], "zu Merkmalen");
        EXPECT_EQ(p, basis);
    }
    {  // one feature, answered as question 10 itself
        Taetigkeitsprofil p = basis;
        const QList<RtfZeilen> z = zeilenDerTabelle(tabelle(p, {"Staub {fein}"}));
        ASSERT_EQ(z.size(), 41);
        // Bar and remark now appear in the feature's row, and the row of question 10 stays empty.
        // In the record the remark is still kept under "Unterfrage 0".
        EXPECT_EQ(z[39].size(), 20);
        EXPECT_FALSE(z[39].join().contains("clcbpat"));
        EXPECT_EQ(z[39][18], "");
        const RtfZeilen& m = z[40];
        EXPECT_EQ(m[7], QByteArray(R"(\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 })"));
        // A feature's title has a line of its own after the opening of its group, so what follows
        // sits one line lower than in a question row.
        EXPECT_EQ(m[9], QByteArray(R"(\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 )"));
        EXPECT_EQ(m[10], QByteArray(R"(1. Staub \{fein\}})"));
        EXPECT_TRUE(m[4].contains("\\clcbpat13\\cellx5781"));
        EXPECT_EQ(m[m.size() - 2], "zu Merkmalen");
        EXPECT_EQ(DatenAusString(p[4], "Bemerkung Frage 10 Unterfrage 0"), "zu Merkmalen");
        // a second document shows the same
        Taetigkeitsprofil q = p;
        EXPECT_EQ(zeilenDerTabelle(tabelle(q, {"Staub {fein}"})), z);
        EXPECT_EQ(q, p);
    }
    {  // two features: rows from "Unterfrage 1" and "2", remark of question 10 in its own row
        Taetigkeitsprofil p = basis;
        // "Unterfrage 3" has an answer, but with two features it gets no row: 40 + 2 = 42.
        // "Unterfrage 1" has none, so feature A shows no bar although question 10 itself is
        // answered "ja".
        p[4] = DatenInString(p[4], "Antwort Frage 10 Unterfrage 2", "nein");
        p[4] = DatenInString(p[4], "Bemerkung Frage 10 Unterfrage 2", "zweites");
        p[4] = DatenInString(p[4], "Antwort Frage 10 Unterfrage 3", "ja");
        const Taetigkeitsprofil vorher = p;
        const QList<RtfZeilen> z = zeilenDerTabelle(tabelle(p, {"A", "B"}));
        ASSERT_EQ(z.size(), 42);
        EXPECT_EQ(z[39][18], "zu Merkmalen");
        EXPECT_EQ(z[40][10], "1. A}");
        EXPECT_FALSE(z[40].join().contains("clcbpat"));
        EXPECT_EQ(z[41][10], "2. B}");
        EXPECT_TRUE(z[41][2].endsWith("\\clcbpat10\\cellx4396"));
        // The mark of "nein" at 12, plus one for the title's own line.
        EXPECT_EQ(z[41].indexOf(Marke), 13);
        EXPECT_EQ(z[41][z[41].size() - 2], "zweites");
        EXPECT_EQ(p, vorher);
    }
}

TEST(Kurzprofil, DocumentEndsWithClosingTable)
{
    Taetigkeitsprofil p;
    const QByteArray rtf = KurzprofilErstellen(p, {"x"}, {});
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\deff1\\adeflang1025\r\n"));
    QList<QByteArray> zeilen = rtf.split('\n');
    // The text ends with a line break, so split leaves an empty last part. takeLast removes it,
    // and the positions counted from the end below rely on that.
    ASSERT_EQ(zeilen.takeLast(), "");
    for (const QByteArray& z : zeilen)
        ASSERT_TRUE(z.endsWith('\r'));
    // the last feature row's remark, then the ten closing lines
    EXPECT_EQ(zeilen.at(zeilen.size() - 11), "}\r");
    EXPECT_TRUE(zeilen.at(zeilen.size() - 10).startsWith("\\cell\\row\\pard \\pard\\plain \\ltrpar\\s3"));
    EXPECT_EQ(zeilen.last(), "\\par }\r");
    EXPECT_EQ(rtf.count("Ung\\u252\\'3fnstige Arbeitszeiten"), 1);
}

TEST(Kurzprofil, RecordRearrangedOnlyWhenTheFileIsWritten)
{
    QTemporaryDir dir;
    Taetigkeitsprofil p = mitAntwort(4, 10, "ja", "laut");
    const Taetigkeitsprofil vorher = p;
    // The failing write has to come first, because the successful one changes p. The folder
    // "fehlt" does not exist.
    EXPECT_FALSE(KurzprofilSchreiben(dir.filePath("fehlt/k.rtf"), p, {"Hitze"}, {}));
    EXPECT_EQ(p, vorher);
    ASSERT_TRUE(KurzprofilSchreiben(dir.filePath("k.rtf"), p, {"Hitze"}, {}));
    EXPECT_EQ(DatenAusString(p[4], "Antwort Frage 10 Unterfrage 1"), "ja");
    EXPECT_EQ(DatenAusString(p[4], "Bemerkung Frage 10 Unterfrage 1"), "laut");
}

// Opens a generated profile with a real RTF reader and checks what a user sees.
TEST_F(LibreOffice, KurzprofilReadableByAnRtfReader)
{
    Formtexte texte;
    texte.beschriftungen["taetigkeit_taetigkeit_label"] = QStringLiteral("Tätigkeit");
    texte.beschriftungen["taetigkeit_branche_label"] = QStringLiteral("Branche");
    texte.auswahllisten["taetigkeit_branche_combo"] = {QStringLiteral("Groß- und Außenhandel")};
    Taetigkeitsprofil p;
    p[0] = DatenInStringText(p[0], QStringLiteral("Tätigkeit"), QStringLiteral("Lagerarbeit „Kühlhaus“ bei −20 °C"));
    // The branch is stored as a position in its list: "0" picks the first entry.
    p[0] = DatenInStringText(p[0], QStringLiteral("Branche"), QStringLiteral("0"));
    p[1] = DatenInStringText(p[1], QStringLiteral("Antwort Frage 3 Unterfrage 0"), QStringLiteral("ja"));
    p[1] = DatenInStringText(p[1], QStringLiteral("Bemerkung Frage 3 Unterfrage 0"),
                             QStringLiteral("Kälte, Zulage 5 € – sagt \"\"immer\"\" {so}"));
    const QString pfad = QDir(ordner()).filePath("kurzprofil.rtf");
    ASSERT_TRUE(KurzprofilSchreiben(pfad, p, {QStringLiteral("Café-Geruch")}, texte));

    const QString txtPfad = umwandeln(pfad, "txt:Text (encoded):UTF8");
    ASSERT_FALSE(txtPfad.isEmpty());
    QFile txt(txtPfad);
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(txt.readAll());
    // Case is ignored because parts of the titles are set with \caps, which a reader may write out
    // in capitals.
    for (const QString& erwartet : {QStringLiteral("TÄTIGKEITSBESCHREIBUNG"), QStringLiteral("Tätigkeit:"),
                                    QStringLiteral("Lagerarbeit „Kühlhaus“ bei −20 °C"),
                                    QStringLiteral("Groß- und Außenhandel"), QStringLiteral("Klimatische Belastungen"),
                                    QStringLiteral("Kälte, Zulage 5 € – sagt \"\"immer\"\" {so}"),
                                    QStringLiteral("1. Café-Geruch"), QStringLiteral("Ungünstige Arbeitszeiten"),
                                    QStringLiteral("möglich"), QStringLiteral("KURZprofil")})
        EXPECT_TRUE(text.contains(erwartet, Qt::CaseInsensitive)) << erwartet.toStdString();
}
