#include "app/einstellungen.h"
#include "data/datenstring.h"
#include "documents/rtf/detailprofil.h"
#include "documents/rtf/detailtabellen.h"
#include "documents/rtf/gesamtintensitaet.h"
#include "documents/rtf/kurzprofil.h"
#include "libreoffice.h"
#include "vollstaendige_taetigkeit.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

// Readable failure messages for the RTF lines.
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << '"' << b.toStdString() << '"'; }

namespace {

using Werte = std::vector<std::pair<QByteArray, QByteArray>>;

// Goes through DatenInString, so the pairs are stored in the order given and a name given twice
// keeps its first place with the later value.
void setzen(Taetigkeitsprofil& p, int abschnitt, const Werte& werte)
{
    for (const auto& [name, wert] : werte)
        p[abschnitt] = DatenInString(p[abschnitt], name, wert);
}

// The lines of a table, which is written as one piece.
RtfZeilen tabelle(int abschnitt, Taetigkeitsprofil& p, const QStringList& merkmale = {})
{
    // Only section 4 takes the names of user-defined features; for the other sections merkmale has
    // no effect. The profile is not const because writing section 4 may move values inside it.
    RtfZeilen stuecke;
    if (abschnitt == 4)
        Abschnitt4TabelleSchreiben(stuecke, p, merkmale);
    else
        AbschnittstabelleSchreiben(stuecke, abschnitt, p);
    // A non-fatal check, since googletest's ASSERT macros can't be used in a function that returns
    // a value.
    EXPECT_EQ(stuecke.size(), 1);
    // Joined first and then cut at the line feeds, with the carriage returns taken off below, so
    // the expected lines in the tests carry no line ends. The table has no line end after its last
    // "}", so no empty line follows it.
    RtfZeilen zeilen = stuecke.join().split('\n');
    for (QByteArray& z : zeilen)
        if (z.endsWith('\r'))
            z.chop(1);
    return zeilen;
}

// The table split into its rows: every row begins with the line that ends the
// one before ("\cell\row"); block 0 is the section start with its header row.
QList<RtfZeilen> zeilenbloecke(const RtfZeilen& zeilen)
{
    QList<RtfZeilen> bloecke;
    for (const QByteArray& z : zeilen) {
        // The table's own first line also starts with "\cell\row" and opens block 0. The isEmpty()
        // test covers a table that begins otherwise, because last() must not be called on an empty
        // list.
        if (z.startsWith("\\cell\\row") || bloecke.isEmpty())
            bloecke.append(RtfZeilen{});
        bloecke.last().append(z);
    }
    return bloecke;
}

// Gives the block number of a row, not its index in the table: block 0 is the header, so the first
// row is 1. Feature 0 stands for the main row of a question. A pair that isn't in the table gives
// -1, which must not be passed on to at().
int zeilenIndex(int abschnitt, int frage, int merkmal)
{
    const auto& zeilen = DetailtabelleAbschnitt(abschnitt).zeilen;
    for (int i = 0; i < zeilen.size(); ++i)
        if (zeilen[i].frage == frage && zeilen[i].merkmal == merkmal)
            return i + 1;
    return -1;
}

// The "\clcbpat" pieces in front of each "\cellx" of a row definition, read
// with the line ends removed.
QStringList zellfarben(const RtfZeilen& block)
{
    // Only the lines before the first cell's text belong to the row definition. They are joined
    // because a line may end between a shading and its "\cellx", as the header of section 3 does
    // with "\clcbpat5" and "\cellx5154".
    QByteArray definition;
    for (const QByteArray& z : block) {
        if (z.startsWith("\\pard\\intbl"))
            break;
        definition += z;
    }
    QStringList farben;
    // The group also matches nothing, so an unshaded cell yields an empty string and the list
    // keeps one entry per cell. Two shadings in a row are captured together, as in
    // "\clcbpat10\clcbpat12".
    static const QRegularExpression zelle(R"(((?:\\clcbpat\d+)*)\\cellx\d+)");
    for (auto it = zelle.globalMatch(QString::fromLatin1(definition)); it.hasNext();)
        farben << it.next().captured(1);
    return farben;
}

// The shading of the level cells only (cells 3 to 6, or 3 and 4 of a Zweistufenzeile).
QStringList stufenfarben(const RtfZeilen& block)
{
    const QStringList alle = zellfarben(block);
    // Drops the number and label cells in front and the remark cell at the end. A row of 7 cells
    // leaves 4 level cells, a two-level row of 5 leaves 2. The header has no separate number cell,
    // so this does not fit block 0.
    return alle.mid(2, alle.size() - 3);
}

// The four borders of one cell, for the places where they stand whole in a line. The exact line
// tests also pin where lines are broken, so elsewhere the same borders are spelled out in pieces.
const QByteArray B = R"(\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9)";

// ---- exact lines of one row of each kind

TEST(Detailzeilen, hauptzeileAbschnitt3)
{
    Taetigkeitsprofil p;
    // "nein" with level 3 shows both rules at once: the level shades three cells with 12, and the
    // answer then turns the first of them into 10. The line break in the remark must come out as
    // "; ", because a row's remark is written on one line.
    setzen(p, 3, {{"Antwort Frage 2 Unterfrage 0", "nein"},
                  {"Intensitaet Frage 2 Unterfrage 0", "3"},
                  {"Bemerkung Frage 2 Unterfrage 0", "a\r\nb"}});
    const RtfZeilen block = zeilenbloecke(tabelle(3, p)).at(2);
    // A level cell takes two lines and holds no text; the level shows only in the shading of the
    // row definition. Hence the same two lines four times below.
    const QByteArray stufe1 = R"(\cell\pard\plain \intbl\ltrpar\s18\cf0\qc\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\sa48\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16)";
    const QByteArray stufe2 = R"(\lang1031\loch\f7\fs16\lang1031 )";
    const RtfZeilen erwartet{
        R"(\cell\row\pard \trowd\trql\trleft-6\trrh-0\trpaddft3\trpaddt0\trpaddfl3\trpaddl108\trpaddfb3\trpaddb0\trpaddfr3\trpaddr108\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1)",
        R"(\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx504\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)",
        R"(\clbrdrr\brdrs\brdrw1\brdrcf9\cellx3706)" + B + R"(\clcbpat10\cellx4430)",
        B + R"(\clcbpat12\cellx5154\clbrdrt\brdrs\brdrw1\brdrcf9)",
        R"(\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat12\cellx5878\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9)",
        R"(\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx6604\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)",
        R"(\clbrdrr\brdrs\brdrw1\brdrcf9\cellx9638)",
        R"(\pard\intbl\pard\plain \intbl\ltrpar\s1\cf0\qc{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\sa48\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)",
        R"(\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 2})",
        R"(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\sa48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)",
        R"(\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 Zeitdruck})",
        stufe1, stufe2, stufe1, stufe2, stufe1, stufe2, stufe1, stufe2,
        R"(\cell\pard\plain \intbl\ltrpar\s18\cf0\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb48\sa48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7)",
        R"(\fs16\lang1031\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i\b0 )",
        "a; b",
        "}",
    };
    EXPECT_EQ(block, erwartet);
}

TEST(Detailzeilen, zweistufenzeileUeberdruck)
{
    Taetigkeitsprofil p;
    // A feature row is driven by four tags: the main answer, the tick ("Auswahl"), the feature's
    // own answer and its level. Here level 2 is the upper of two levels and shades both cells with
    // 13.
    setzen(p, 1, {{"Antwort Frage 11 Unterfrage 0", "ja"},
                  {"Auswahl Frage 11 Punkt 6", "ja"},
                  {"Antwort Frage 11 Unterfrage 6", "ja"},
                  {"Intensitaet Frage 11 Unterfrage 6", "2"}});
    const RtfZeilen block = zeilenbloecke(tabelle(1, p)).at(zeilenIndex(1, 11, 6));
    const QByteArray stufe1 = R"(\cell\pard\plain \intbl\ltrpar\s18\cf0\qc\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb57\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)";
    const QByteArray stufe2 = R"(\loch\f7\fs16\lang1031 )";
    // Without a remark the line between the opening group and the closing "}" stays empty but is
    // still written, so the remark can be found as the second line from the end. The number cell
    // is empty too, as the number is part of the label "6. \'dcberdruck".
    const RtfZeilen erwartet{
        R"(\cell\row\pard \trowd\trql\trleft0\trrh-0\trpaddft3\trpaddt0\trpaddfl3\trpaddl108\trpaddfb3\trpaddb0\trpaddfr3\trpaddr108\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1)",
        R"(\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx491\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)",
        R"(\clbrdrr\brdrs\brdrw1\brdrcf9\cellx3706)" + B + R"(\clcbpat13\cellx4434)",
        B + R"(\clcbpat13\cellx6604\clbrdrt\brdrs\brdrw1\brdrcf9)",
        R"(\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx9638)",
        R"(\pard\intbl\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\ql\rtlch\af7\afs10\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs10\lang1031\loch\f7)",
        R"(\fs10\lang1031 )",
        R"(\cell\pard\plain \intbl\ltrpar\s31\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb96\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031\loch\f7)",
        R"(\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 6. \'dcberdruck})",
        stufe1, stufe2, stufe1, stufe2,
        R"(\cell\pard\plain \intbl\ltrpar\s18\cf0\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb57\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16)",
        R"(\lang1031\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i\b0 )",
        "",
        "}",
    };
    EXPECT_EQ(block, erwartet);
}

TEST(Detailzeilen, unterzeileAbschnitt2)
{
    Taetigkeitsprofil p;
    // With the feature ticked and answered "ja", level 3 shades three cells with 12 and nothing is
    // put in front of it, unlike the unticked cases further down.
    setzen(p, 2, {{"Antwort Frage 4 Unterfrage 0", "ja"},
                  {"Auswahl Frage 4 Punkt 1", "ja"},
                  {"Antwort Frage 4 Unterfrage 1", "ja"},
                  {"Intensitaet Frage 4 Unterfrage 1", "3"},
                  {"Bemerkung Frage 4 Unterfrage 1", "gebückt"}});
    const RtfZeilen block = zeilenbloecke(tabelle(2, p)).at(zeilenIndex(2, 4, 1));
    const QByteArray stufe1 = R"(\cell\pard\plain \intbl\ltrpar\s18\cf0\qc\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb57\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)";
    const QByteArray stufe2 = R"(\loch\f7\fs16\lang1031 )";
    // The remark still stands here with its plain umlaut. The finished document is expected to
    // contain ASCII only, so escaping remarks is a later step than writing the table, and a test
    // on table lines has to expect the unescaped text.
    const RtfZeilen erwartet{
        R"(\cell\row\pard \trowd\trql\trleft0\trrh-0\trpaddft3\trpaddt0\trpaddfl3\trpaddl108\trpaddfb3\trpaddb0\trpaddfr3\trpaddr108\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1)",
        R"(\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx500\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)",
        R"(\clbrdrr\brdrs\brdrw1\brdrcf9\cellx3706)" + B + R"(\clcbpat12\cellx4430)",
        B + R"(\clcbpat12\cellx5154\clbrdrt\brdrs\brdrw1\brdrcf9)",
        R"(\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat12\cellx5878\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9)",
        R"(\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx6604\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)",
        R"(\clbrdrr\brdrs\brdrw1\brdrcf9\cellx9638)",
        R"(\pard\intbl\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\ql\rtlch\af7\afs10\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs10\lang1031\loch\f7)",
        R"(\fs10\lang1031 )",
        R"(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\sa48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)",
        R"(\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 1. Rumpf gebeugt, geneigt, verdreht})",
        stufe1, stufe2, stufe1, stufe2, stufe1, stufe2, stufe1, stufe2,
        R"(\cell\pard\plain \intbl\ltrpar\s18\cf0\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16)",
        R"(\lang1031\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i\b0 )",
        "gebückt",
        "}",
    };
    EXPECT_EQ(block, erwartet);
}

TEST(Detailzeilen, merkmalzeile)
{
    Taetigkeitsprofil p;
    // The question itself has no main answer, yet the ticked feature is shaded by its own level 2.
    setzen(p, 4, {{"Auswahl Frage 10 Punkt 2", "ja"},
                  {"Antwort Frage 10 Unterfrage 2", "ja"},
                  {"Intensitaet Frage 10 Unterfrage 2", "2"},
                  {"Bemerkung Frage 10 Unterfrage 2", "x"}});
    const auto bloecke = zeilenbloecke(tabelle(4, p, {"Eins", "Nachtschicht {lang}", "Drei"}));
    // The three features are the last three rows, so the second from the end is feature 2. Its row
    // takes the name from the list by that number.
    const RtfZeilen block = bloecke.at(bloecke.size() - 2);
    const QByteArray stufe1 = R"(\cell\pard\plain \intbl\ltrpar\s18\cf0\qc\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\sa48\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16)";
    const QByteArray stufe2 = R"(\lang1031\loch\f7\fs16\lang1031 )";
    // The braces in the name come out as "\{" and "\}"; unescaped they would open and close an RTF
    // group. The number cell stays empty and the label is built as number, name and colon.
    const RtfZeilen erwartet{
        R"(\cell\row\pard \trowd\trql\trleft-6\trrh-0\trpaddft3\trpaddt0\trpaddfl3\trpaddl108\trpaddfb3\trpaddb0\trpaddfr3\trpaddr108\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1)",
        R"(\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx515\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)",
        R"(\clbrdrr\brdrs\brdrw1\brdrcf9\cellx3716)" + B + R"(\clcbpat11\cellx4451)",
        B + R"(\clcbpat11\cellx5183\clbrdrt\brdrs\brdrw1\brdrcf9)",
        R"(\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx5914\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9)",
        R"(\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx6646\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)",
        R"(\clbrdrr\brdrs\brdrw1\brdrcf9\cellx9638)",
        R"(\pard\intbl\pard\plain \intbl\ltrpar\s1\cf0\qc{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\sa48\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)",
        R"(\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 })",
        R"(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\sa48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)",
        R"(\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 2. Nachtschicht \{lang\}:})",
        stufe1, stufe2, stufe1, stufe2, stufe1, stufe2, stufe1, stufe2,
        R"(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031\loch\f7)",
        R"(\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i\b0 )",
        "x",
        "}",
    };
    EXPECT_EQ(block, erwartet);
}

TEST(Detailzeilen, abschnittskopfAbschnitt3)
{
    Taetigkeitsprofil p;
    const RtfZeilen block = zeilenbloecke(tabelle(3, p)).at(0);
    RtfZeilen erwartet{
        R"(\cell\row\pard\trowd\trql\trleft-6\trrh-0\trpaddft3\trpaddt0\trpaddfl3\trpaddl108\trpaddfb3\trpaddb0\trpaddfr3\trpaddr108\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9)",
        R"(\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx3706\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)",
        R"(\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx4430\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5)",
        R"(\cellx5154\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx5878\clbrdrt\brdrs\brdrw1\brdrcf9)",
        R"(\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx6604\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9)",
        R"(\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx9638)",
        R"(\pard\intbl\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb120\ql\rtlch\af7\afs22\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs22\lang1031)",
        R"(\b\loch\f7\fs22\lang1031\b {\rtlch \ltrch\loch\f7\fs22\lang1031\i0\b Psychische Belastungen})",
    };
    // The four level headings differ only in their word. Each takes two lines, so the header has 8
    // + 8 + 2 = 18 lines, the number the table shape test expects for section 3.
    for (const char* wort : {"keine", "geringe", "mittlere", "hohe"}) {
        erwartet << R"(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb185\ql\rtlch\af7\afs14\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs14\lang1031)";
        erwartet << R"(\b\loch\f7\fs14\lang1031\b {\rtlch \ltrch\loch\f7\fs14\lang1031\i0\b )" + QByteArray(wort) + "}";
    }
    erwartet << R"(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb120\ql\rtlch\af7\afs20\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs20)"
             << R"(\lang1031\b\loch\f7\fs20\lang1031\b {\rtlch \ltrch\loch\f7\fs20\lang1031\i0\b Bemerkungen})";
    EXPECT_EQ(block, erwartet);
}

// ---- the shape of each table

TEST(Detailtabellen, zeilenzahlenUndAnfaenge)
{
    Taetigkeitsprofil p;
    struct Erwartet {
        int abschnitt;
        int zeilen;
        int kopfzeilen;
        const char* anfang;
    };
    // zeilen counts rows without the header, so one more block is expected. For section 4 the 16
    // rows are the questions 1 to 10 and the six features of question 1, before user-defined
    // features are added.
    for (const Erwartet& e : {Erwartet{1, 41, 18, "\\cell\\row\\pard \\trowd\\trql\\trleft0\\trkeep"},
                              Erwartet{2, 22, 20, "\\cell\\row\\pard \\page\\pard\\plain"},
                              Erwartet{3, 11, 18, "\\cell\\row\\pard\\trowd\\trql\\trleft-6\\trrh-0"},
                              Erwartet{4, 16, 18, "\\cell\\row\\pard\\trowd\\trql\\trleft-6\\trrh-0"}}) {
        SCOPED_TRACE(e.abschnitt);
        const RtfZeilen zeilen = tabelle(e.abschnitt, p);
        const auto bloecke = zeilenbloecke(zeilen);
        EXPECT_EQ(bloecke.size(), e.zeilen + 1);
        EXPECT_EQ(bloecke.at(0).size(), e.kopfzeilen);
        EXPECT_TRUE(zeilen.at(0).startsWith(e.anfang)) << zeilen.at(0).constData();
        EXPECT_EQ(zeilen.last(), "}");
        // The search text is deliberately cut short: it matches 10 to 13, the shadings of levels,
        // but not the 5 that the header cells have.
        for (const QByteArray& z : zeilen)
            EXPECT_FALSE(z.contains("\\clcbpat1")) << z.constData();  // nothing answered: no shading
        EXPECT_FALSE(zeilen.join().contains('@'));
    }
    // the rows of section 1 whose remark cell breaks otherwise, and the two-level rows
    const auto bloecke1 = zeilenbloecke(tabelle(1, p));
    // The block sizes follow from the cells. A main row like the one spelled out above has 7
    // definition lines, 2 for the number, 2 for the label, 8 for the levels and 4 for the remark,
    // together 23. A two-level row has 5 + 2 + 2 + 4 + 4 = 17.
    EXPECT_EQ(bloecke1.at(zeilenIndex(1, 1, 1)).size(), 21);
    EXPECT_EQ(bloecke1.at(zeilenIndex(1, 1, 2)).size(), 22);
    EXPECT_EQ(bloecke1.at(zeilenIndex(1, 1, 11)).size(), 17);
    EXPECT_EQ(bloecke1.at(zeilenIndex(1, 2, 0)).size(), 23);
    const auto bloecke4 = zeilenbloecke(tabelle(4, p));
    EXPECT_EQ(bloecke4.at(zeilenIndex(4, 1, 0)).size(), 24);  // its row definition has eight lines
    EXPECT_EQ(bloecke4.at(zeilenIndex(4, 1, 3)).size(), 17);
}

// ---- shading of the level cells for each answer and level

struct Schattierung {
    // Becomes part of the test's name, so it must be unique and consist of letters and digits.
    const char* name;
    int abschnitt;
    int frage;
    // 0 selects the main row of the question.
    int merkmal;
    Werte werte;
    // One entry per level cell, four or two. An empty string means no shading, and a sum such as
    // c10 + c12 means both codes in that order in the same cell.
    QStringList erwartet;
};

class IntensitaetsbalkenFall : public testing::TestWithParam<Schattierung> {};

// Each case starts from an empty profile, so only the tags it names can influence the shading, and
// it looks at a single row of the table.
TEST_P(IntensitaetsbalkenFall, schattiertDieStufenzellen)
{
    const Schattierung& s = GetParam();
    Taetigkeitsprofil p;
    setzen(p, s.abschnitt, s.werte);
    EXPECT_EQ(stufenfarben(zeilenbloecke(tabelle(s.abschnitt, p)).at(zeilenIndex(s.abschnitt, s.frage, s.merkmal))),
              s.erwartet);
}

// On the four-level scale level 1 uses c10, level 2 c11, level 3 c12 and level 4 c13, and the code
// is repeated over as many cells as the level. The shorter scales pick from the same codes.
const QString c10 = "\\clcbpat10", c11 = "\\clcbpat11", c12 = "\\clcbpat12", c13 = "\\clcbpat13";

// Values for the main row of question 6 only; the cases that use it must name that question.
Werte haupt(const char* antwort, const char* stufe)
{
    return {{"Antwort Frage 6 Unterfrage 0", antwort}, {"Intensitaet Frage 6 Unterfrage 0", stufe}};
}
// Builds the tags of one feature. An empty argument leaves the tag out instead of storing an empty
// value, so the cases can tell what a missing tick, answer or level does. The main answer is
// stored even when empty. The arguments must not be null, since their first character is read.
Werte merkmal(int frage, int m, const char* hauptantwort, const char* auswahl, const char* antwort, const char* stufe)
{
    const QByteArray f = QByteArray::number(frage), n = QByteArray::number(m);
    Werte w{{"Antwort Frage " + f + " Unterfrage 0", hauptantwort}};
    if (*auswahl)
        w.push_back({"Auswahl Frage " + f + " Punkt " + n, auswahl});
    if (*antwort)
        w.push_back({"Antwort Frage " + f + " Unterfrage " + n, antwort});
    if (*stufe)
        w.push_back({"Intensitaet Frage " + f + " Unterfrage " + n, stufe});
    return w;
}

// In a main row "nein" replaces the first shading: level 3 gives c10, c12, c12. In the section 2
// cases an unticked feature with a main answer keeps its own shading and gets c10 in front: c10 +
// c12, c12, c12. Levels such as "5" or "x" shade nothing. On the three-level scale 2 shows as c12
// over three cells and 3 as c13 over four; with two levels, 2 and 3 both fill the two cells with
// c13.
INSTANTIATE_TEST_SUITE_P(
    Faelle, IntensitaetsbalkenFall,
    testing::Values(
        // Hauptzeile (section 3, question 6)
        Schattierung{"hauptNeinEins", 3, 6, 0, haupt("nein", "1"), {c10, "", "", ""}},
        Schattierung{"hauptNeinDrei", 3, 6, 0, haupt("nein", "3"), {c10, c12, c12, ""}},
        Schattierung{"hauptJaNull", 3, 6, 0, haupt("ja", "0"), {"", "", "", ""}},
        Schattierung{"hauptJaEins", 3, 6, 0, haupt("ja", "1"), {c10, "", "", ""}},
        Schattierung{"hauptJaZwei", 3, 6, 0, haupt("ja", "2"), {c11, c11, "", ""}},
        Schattierung{"hauptMoeglichDrei", 3, 6, 0, haupt("möglich", "3"), {c12, c12, c12, ""}},
        Schattierung{"hauptJaVier", 3, 6, 0, haupt("ja", "4"), {c13, c13, c13, c13}},
        Schattierung{"hauptJaFuenf", 3, 6, 0, haupt("ja", "5"), {"", "", "", ""}},
        Schattierung{"hauptJaX", 3, 6, 0, haupt("ja", "x"), {"", "", "", ""}},
        // a page only looked at: no answer, the hidden scale's "1" still counts
        Schattierung{"hauptNichtEingestuftEins", 3, 6, 0, haupt("nicht eingestuft", "1"), {c10, "", "", ""}},
        // Unterzeile (section 2, feature 4.2)
        Schattierung{"unterNichtAngekreuzt", 2, 4, 2, merkmal(4, 2, "ja", "", "", ""), {c10, "", "", ""}},
        Schattierung{"unterMoeglichNichtAngekreuztDrei", 2, 4, 2, merkmal(4, 2, "möglich", "nein", "ja", "3"),
                     {c10 + c12, c12, c12, ""}},
        Schattierung{"unterHauptNeinMerkmalNein", 2, 4, 2, merkmal(4, 2, "nein", "", "nein", "2"), {c10 + c10, c11, "", ""}},
        Schattierung{"unterAngekreuztVier", 2, 4, 2, merkmal(4, 2, "ja", "ja", "ja", "4"), {c13, c13, c13, c13}},
        Schattierung{"unterAngekreuztNeinEins", 2, 4, 2, merkmal(4, 2, "ja", "ja", "nein", "1"), {c10, "", "", ""}},
        Schattierung{"unterAngekreuztNichtEingestuft", 2, 4, 2, merkmal(4, 2, "ja", "ja", "nicht eingestuft", "1"),
                     {c10, "", "", ""}},
        Schattierung{"unterOhneHauptantwort", 2, 4, 2, merkmal(4, 2, "", "", "ja", "2"), {c11, c11, "", ""}},
        // Absturzsicherungen on "keine", "mittlere", "hohe"
        Schattierung{"absturzMittlere", 1, 2, 8, merkmal(2, 8, "ja", "ja", "ja", "2"), {c12, c12, c12, ""}},
        Schattierung{"absturzHohe", 1, 2, 8, merkmal(2, 8, "ja", "ja", "ja", "3"), {c13, c13, c13, c13}},
        Schattierung{"absturzKeine", 1, 2, 8, merkmal(2, 8, "ja", "ja", "ja", "1"), {c10, "", "", ""}},
        Schattierung{"absturzVier", 1, 2, 8, merkmal(2, 8, "ja", "ja", "ja", "4"), {c13, c13, c13, c13}},
        // Zweistufenzeile (section 1, 11.6 and 1.11; section 4, 1.3)
        Schattierung{"zweiEins", 1, 11, 6, merkmal(11, 6, "ja", "ja", "ja", "1"), {c10, ""}},
        Schattierung{"zweiZwei", 1, 11, 6, merkmal(11, 6, "ja", "ja", "ja", "2"), {c13, c13}},
        Schattierung{"zweiHauptNein", 1, 11, 6, merkmal(11, 6, "nein", "", "", ""), {c10, ""}},
        Schattierung{"ertrinkenDrei", 1, 1, 11, merkmal(1, 11, "ja", "ja", "ja", "3"), {c13, c13}},
        Schattierung{"farbensehenZwei", 4, 1, 3, merkmal(1, 3, "ja", "ja", "ja", "2"), {c13, c13}},
        Schattierung{"farbensehenNichtAngekreuzt", 4, 1, 3, merkmal(1, 3, "ja", "", "", ""), {c10, ""}}),
    [](const testing::TestParamInfo<Schattierung>& info) { return std::string(info.param.name); });

TEST(Detailtabellen, hauptzeileZeigtDieGesamtintensitaet)
{
    Taetigkeitsprofil p;
    // Feature 1.1 has level 3 of four, feature 1.3 has level 2 of two. The main row is expected
    // with c13 in four cells, so the upper of two levels outranks a 3 and the plain maximum of the
    // stored digits would be wrong.
    setzen(p, 4, {{"Antwort Frage 1 Unterfrage 0", "ja"},
                  {"Auswahl Frage 1 Punkt 1", "ja"}, {"Antwort Frage 1 Unterfrage 1", "ja"}, {"Intensitaet Frage 1 Unterfrage 1", "3"},
                  {"Auswahl Frage 1 Punkt 3", "ja"}, {"Antwort Frage 1 Unterfrage 3", "ja"}, {"Intensitaet Frage 1 Unterfrage 3", "2"}});
    // Must come before the table is written: the main row shows the stored intensity, and no such
    // tag has been set for question 1.
    GesamtintensitaetenSpeichern(p);
    const auto bloecke = zeilenbloecke(tabelle(4, p));
    EXPECT_EQ(stufenfarben(bloecke.at(zeilenIndex(4, 1, 0))), QStringList({c13, c13, c13, c13}));
    EXPECT_EQ(stufenfarben(bloecke.at(zeilenIndex(4, 1, 1))), QStringList({c12, c12, c12, ""}));
    // Feature 1.2 was never ticked and so shows c10 alone.
    EXPECT_EQ(stufenfarben(bloecke.at(zeilenIndex(4, 1, 2))), QStringList({c10, "", "", ""}));
    EXPECT_EQ(stufenfarben(bloecke.at(zeilenIndex(4, 1, 3))), QStringList({c13, c13}));
    // Question 10 has no answer and no features, and storing the overall intensities must not make
    // it look rated.
    EXPECT_EQ(stufenfarben(bloecke.at(zeilenIndex(4, 10, 0))), QStringList({"", "", "", ""}));
}

// Features answered "nicht eingestuft" with the "1" of their hidden scale: the
// overall intensity counts the "1", so the main row and the feature rows both
// show level 1, as the export shows the stored level for them.
TEST(Detailtabellen, nichtEingestuftZeigtInHauptzeileUndMerkmalzeilenDieselbeStufe)
{
    Taetigkeitsprofil p;
    setzen(p, 2, {{"Antwort Frage 5 Unterfrage 0", "ja"},
                  {"Auswahl Frage 5 Punkt 1", "ja"}, {"Antwort Frage 5 Unterfrage 1", "nicht eingestuft"},
                  {"Intensitaet Frage 5 Unterfrage 1", "1"},
                  {"Auswahl Frage 5 Punkt 2", "ja"}, {"Antwort Frage 5 Unterfrage 2", "nicht eingestuft"},
                  {"Intensitaet Frage 5 Unterfrage 2", "1"}});
    GesamtintensitaetenSpeichern(p);
    // Checked on the stored tag first, so a failure shows whether the calculation or the shading
    // went wrong; the rows below depend on this value.
    ASSERT_EQ(DatenAusString(p[2], "Intensitaet Frage 5 Unterfrage 0"), "1");
    const auto bloecke = zeilenbloecke(tabelle(2, p));
    // 0 is the main row, 1 and 2 are the two features.
    for (int m = 0; m <= 2; ++m)
        EXPECT_EQ(stufenfarben(bloecke.at(zeilenIndex(2, 5, m))), QStringList({c10, "", "", ""})) << m;
}

TEST(Detailtabellen, liestUnregelmaessigeDatenstringsWieDatenAusString)
{
    Taetigkeitsprofil p;
    // Loose text in front and a repeated tag make the string irregular. The first answer, "nein",
    // must win and turn the first cell to c10; if the later "ja" counted, that cell would be c12.
    p[3] = "Rest<Antwort Frage 2 Unterfrage 0>nein</Antwort Frage 2 Unterfrage 0>"
           "<Intensitaet Frage 2 Unterfrage 0>3</Intensitaet Frage 2 Unterfrage 0>"
           "<Antwort Frage 2 Unterfrage 0>ja</Antwort Frage 2 Unterfrage 0>";
    EXPECT_EQ(stufenfarben(zeilenbloecke(tabelle(3, p)).at(2)), QStringList({c10, c12, c12, ""}));
    // Cuts off the four characters of "Rest". Both forms of the string have to give the same
    // shading.
    p[3] = p[3].mid(4);  // now a plain sequence: the first of two equal tags counts
    EXPECT_EQ(stufenfarben(zeilenbloecke(tabelle(3, p)).at(2)), QStringList({c10, c12, c12, ""}));
}

// ---- rows of the user-defined features

TEST(Merkmalzeilen, ohneMerkmalEndetDieTabelleMitWeitereMerkmale)
{
    Taetigkeitsprofil p;
    setzen(p, 4, {{"Bemerkung Frage 10 Unterfrage 0", "nichts weiter"}});
    // Without user-defined features there is nowhere to move the values of question 10, so writing
    // the table has to leave the profile as it is.
    const Taetigkeitsprofil vorher = p;
    const auto bloecke = zeilenbloecke(tabelle(4, p));
    EXPECT_EQ(bloecke.size(), 17);  // header, 1, 1.1 to 1.6, 2 to 9, 10
    EXPECT_TRUE(bloecke.last().at(10).endsWith("Weitere Merkmale}"));
    EXPECT_EQ(bloecke.last().at(bloecke.last().size() - 2), "nichts weiter");
    EXPECT_EQ(p, vorher);
}

TEST(Merkmalzeilen, einMerkmalZeigtSeineWerteInSeinerZeile)
{
    Taetigkeitsprofil p;
    // The values are stored for the question itself, as feature 0. With exactly one feature they
    // are expected to move to feature 1, both in the table and in the profile.
    setzen(p, 4, {{"Antwort Frage 10 Unterfrage 0", "ja"},
                  {"Intensitaet Frage 10 Unterfrage 0", "4"},
                  {"Bemerkung Frage 10 Unterfrage 0", "täglich"}});
    const QStringList merkmale{"Hitze"};
    const auto bloecke = zeilenbloecke(tabelle(4, p, merkmale));
    ASSERT_EQ(bloecke.size(), 18);
    // Block 16 is the row of question 10. Its remark line is now empty, because the remark is
    // shown in the row of the feature instead.
    const RtfZeilen& weitere = bloecke.at(16);
    EXPECT_EQ(weitere.at(weitere.size() - 2), "");
    const RtfZeilen& zeile = bloecke.at(17);
    EXPECT_TRUE(zeile.at(10).endsWith("\\i0\\b0 1. Hitze:}"));
    // The c10 in front comes from the missing tick: answer, level and remark are moved, but no
    // "Auswahl" was ever set for the feature.
    EXPECT_EQ(stufenfarben(zeile), QStringList({c10 + c13, c13, c13, c13}));
    EXPECT_EQ(zeile.at(zeile.size() - 2), "täglich");
    EXPECT_EQ(DatenAusString(p[4], "Antwort Frage 10 Unterfrage 1"), "ja");
    EXPECT_EQ(DatenAusString(p[4], "Intensitaet Frage 10 Unterfrage 1"), "4");
    EXPECT_EQ(DatenAusString(p[4], "Bemerkung Frage 10 Unterfrage 1"), "täglich");

    // Writing the table again must find nothing left to move. Otherwise the document would depend
    // on how often it had been created.
    const Taetigkeitsprofil nachEinemMal = p;
    EXPECT_EQ(tabelle(4, p, merkmale), tabelle(4, p, merkmale));
    EXPECT_EQ(p, nachEinemMal);
}

TEST(Merkmalzeilen, mehrereMerkmaleLesenJeIhreNummer)
{
    Taetigkeitsprofil p;
    // With several features the remark of question 10 belongs to none of them, so it stays in that
    // row and the profile is not changed.
    setzen(p, 4, {{"Bemerkung Frage 10 Unterfrage 0", "allgemein"},
                  {"Auswahl Frage 10 Punkt 2", "ja"},
                  {"Antwort Frage 10 Unterfrage 2", "ja"},
                  {"Intensitaet Frage 10 Unterfrage 2", "2"},
                  {"Antwort Frage 10 Unterfrage 3", "nein"},
                  {"Intensitaet Frage 10 Unterfrage 3", "1"},
                  {"Auswahl Frage 10 Punkt 11", "ja"},
                  {"Intensitaet Frage 10 Unterfrage 11", "3"},
                  {"Bemerkung Frage 10 Unterfrage 11", "elf"}});
    QStringList merkmale;
    // Eleven features, so that number 11 exists beside number 1: reading must not mix up
    // "Unterfrage 1" and "Unterfrage 11".
    for (int k = 1; k <= 11; ++k)
        merkmale << QStringLiteral("Merkmal %1").arg(k);
    const Taetigkeitsprofil vorher = p;
    const auto bloecke = zeilenbloecke(tabelle(4, p, merkmale));
    ASSERT_EQ(bloecke.size(), 17 + 11);
    EXPECT_EQ(bloecke.at(16).at(bloecke.at(16).size() - 2), "allgemein");
    // Features 1 to 3 in turn: no tags at all gives c10; ticked with level 2 gives two cells of
    // c11; unticked with "nein" and level 1 gives c10 twice, once for the missing tick and once
    // for the answer.
    EXPECT_EQ(stufenfarben(bloecke.at(17)), QStringList({c10, "", "", ""}));
    EXPECT_EQ(stufenfarben(bloecke.at(18)), QStringList({c11, c11, "", ""}));
    EXPECT_EQ(stufenfarben(bloecke.at(19)), QStringList({c10 + c10, "", "", ""}));
    // Feature k stands in block 16 + k, so 27 is feature 11. It is shaded by its level 3 although
    // it has no answer.
    const RtfZeilen& elf = bloecke.at(27);
    EXPECT_TRUE(elf.at(10).endsWith("11. Merkmal 11:}"));
    EXPECT_EQ(stufenfarben(elf), QStringList({c12, c12, c12, ""}));
    EXPECT_EQ(elf.at(elf.size() - 2), "elf");
    EXPECT_EQ(p, vorher);
}

// ---- the whole document

Formtexte formtexte()
{
    // Stands in for the labels and lists the document takes from the form. The pinned hashes
    // further down were made with these texts, so changing one here can make them fail.
    Formtexte t;
    t.beschriftungen = {{"taetigkeit_taetigkeit_label", "Tätigkeit"}, {"taetigkeit_anzahl_label", "Anzahl"},
                        {"taetigkeit_unternehmen_label", "Unternehmen"}, {"taetigkeit_branche_label", "Branche"},
                        {"taetigkeit_datum_label", "Datum"}, {"taetigkeit_bearbeiter_label", "Bearbeiter"},
                        {"taetigkeit_einzelarbeitsplatz_label", "Arbeitsplatz"}};
    t.auswahllisten = {{"taetigkeit_branche_combo", {"Handwerk", "Handel"}}};
    return t;
}

QStringList zwoelfMerkmale()
{
    QStringList m;
    for (int k = 1; k <= 12; ++k)
        m << QStringLiteral("Eigene Belastung %1 – Größe").arg(k);
    return m;
}

// Gives 0 when the RTF groups are balanced, a positive number when some are left open and -1 as
// soon as a group is closed that was never opened. Comparing plain counts of both braces would
// miss that last case, for example "}{".
int offeneKlammern(const QByteArray& rtf)
{
    int tiefe = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        // Skips the character after a backslash, so that "\{", "\}" and "\\" are taken as text.
        // For a control word this only skips its first letter, which does not matter for counting.
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        if (rtf[i] == '{')
            ++tiefe;
        if (rtf[i] == '}')
            --tiefe;
        if (tiefe < 0)
            return -1;
    }
    return tiefe;
}

TEST(Detailprofil, dokumentIstGeschlossenUndOhneRohesUtf8)
{
    const QStringList merkmale = zwoelfMerkmale();
    Taetigkeitsprofil p = VollstaendigeTaetigkeit(merkmale);
    const QByteArray rtf = DetailprofilErstellen(p, merkmale, formtexte());
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\deff1\\adeflang1025\r\n"));
    EXPECT_TRUE(rtf.endsWith("\r\n\\par }\r\n"));
    EXPECT_EQ(offeneKlammern(rtf), 0);
    // Each line feed must have its carriage return; a lone one, for instance from a remark, would
    // make the counts differ.
    EXPECT_EQ(rtf.count("\r\n"), rtf.count('\n'));
    // The cast is needed because plain char may be unsigned, and then the check could not fail. As
    // signed char, bytes from 80 hex upwards are negative.
    for (char c : rtf)
        EXPECT_GE(static_cast<signed char>(c), 0) << "non-ASCII byte left in the document";
    // The letter u with umlaut has code point 252. The "\'3f" after it is a question mark, which
    // readers without Unicode support show instead.
    EXPECT_TRUE(rtf.contains("Ung\\u252\\'3fnstige Arbeitszeiten}"));
    // Other fixed labels use the one-byte form, here E4 hex for a with umlaut. Both forms occur in
    // the document, so a search for text has to use the right one.
    EXPECT_TRUE(rtf.contains("Wenig T\\'e4tigkeitsspielraum}"));
    EXPECT_TRUE(rtf.contains("{\\caps Detailprofil}"));
    EXPECT_TRUE(rtf.contains("\\cell\\row\\pard \\page\\pard\\plain \\ltrpar\\s1"));
    // 8211, 246 and 223 are the code points of the dash, the o with umlaut and the sharp s in the
    // name of feature 12.
    EXPECT_TRUE(rtf.contains("12. Eigene Belastung 12 \\u8211\\'3f Gr\\u246\\'3f\\u223\\'3fe:}"));
    EXPECT_TRUE(rtf.contains("\\u252\\'3fber \"\\u214\\'3fl\" \\{x\\}\r\n}"));
}

TEST(Detailprofil, schreibtDieDateiGanzOderMeldetDenFehler)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Taetigkeitsprofil p;
    GesamtintensitaetenSpeichern(p);
    const QString pfad = dir.filePath("profil.rtf");
    const Schreibergebnis ok = DetailprofilSchreiben(pfad, p, {}, formtexte());
    ASSERT_TRUE(ok.ok) << ok.fehler.toStdString();
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    Taetigkeitsprofil q = p;
    // The file must hold exactly the bytes DetailprofilErstellen returns. It is opened without
    // text mode, so line ends are compared unchanged, and the document is built from a copy of the
    // profile.
    EXPECT_EQ(datei.readAll(), DetailprofilErstellen(q, {}, formtexte()));

    // The folder does not exist, so the file can't be created. The result has to say so with the
    // file name in its message, and no file may be left behind.
    const QString falsch = dir.filePath("fehlt/profil.rtf");
    const Schreibergebnis fehler = DetailprofilSchreiben(falsch, p, {}, formtexte());
    EXPECT_FALSE(fehler.ok);
    EXPECT_TRUE(fehler.fehler.contains("profil.rtf"));
    EXPECT_TRUE(fehler.fehler.contains("konnte nicht geschrieben werden"));
    EXPECT_FALSE(QFile::exists(falsch));
}

// The bytes of whole documents, pinned: faster building must not change a
// byte. A change meant to change the document renews the hashes, after a
// look at the document in a reader.
TEST(Detailprofil, bytesBleibenWieSieWaren)
{
    // A full record with some of its tags torn or given twice, as a damaged
    // file leaves them, in the description too.
    const auto beschaedigt = [](const QStringList& merkmale) {
        Taetigkeitsprofil p = VollstaendigeTaetigkeit(merkmale);
        p[1] = "<Intensitaet Frage 1 Unterfrage 0>4<Antwort Frage 1 Unterfrage 3>nein" + p[1];
        p[2] += "<Bemerkung Frage 4 Unterfrage 1>zweite</Bemerkung Frage 4 Unterfrage 1><Auswahl Frage 5 Punkt 1>";
        p[3] = "</Antwort Frage 2 Unterfrage 0>" + p[3];
        p[0] = "<Datum>01.02.2003<Gleitzeit>ja</Gleitzeit><Unternehmen>Erstes</Unternehmen>" + p[0] + "<Schichtarbeit>";
        return p;
    };
    struct Fall {
        const char* name;
        int merkmale;
        std::function<Taetigkeitsprofil(const QStringList&)> erfassen;
        const char* sha256;
    };
    const Fall faelle[] = {
        {"leer", 0, [](const QStringList&) { return Taetigkeitsprofil{}; },
         "83c4e31f44340c671dc173de044b5babe3235efcc373b1838b4d2f07718d8b6c"},
        {"ohneMerkmal", 0, VollstaendigeTaetigkeit, "7049ee0b561426feae46bfcd697ee4316a5f179e4667336d91d3d6ffa63b5731"},
        {"einMerkmal", 1, VollstaendigeTaetigkeit, "0ad6a552789c580f94063f08885ab7438f4da4699c5bd6768760855cc2503288"},
        {"dreiMerkmale", 3, VollstaendigeTaetigkeit, "fa9a2eb015313a11d07020b9459fe5a7b0e41f8833431cd8c6c5d81921f74fef"},
        {"zwoelfMerkmale", 12, VollstaendigeTaetigkeit, "3e8129691dc1952bb95b6040b52db2c61c24a37cc8178b21838079e7a8d63913"},
        {"beschaedigt", 2, beschaedigt, "4f24926f71458a602b3fd54355b441ec339bf9e0de76d54e8c4dc9451b323135"},
    };
    for (const Fall& f : faelle) {
        const QStringList merkmale = zwoelfMerkmale().mid(0, f.merkmale);
        Taetigkeitsprofil p = f.erfassen(merkmale);
        GesamtintensitaetenSpeichern(p);
        const QByteArray rtf = DetailprofilErstellen(p, merkmale, formtexte());
        EXPECT_EQ(QCryptographicHash::hash(rtf, QCryptographicHash::Sha256).toHex().toStdString(), f.sha256)
            << f.name;
    }
}

// Converts the document with a real RTF reader and looks for its texts.
TEST_F(LibreOffice, DetailprofilEchterRtfLeserFindetDieTexte)
{
    // Umlauts and braces in the names test the escaping from the other side: a real reader must
    // turn it back into the same characters.
    const QStringList merkmale{"Kälte im Lager", "Staub {fein}"};
    Taetigkeitsprofil p = VollstaendigeTaetigkeit(merkmale);
    const QString rtfPfad = QDir(ordner()).filePath("detail.rtf");
    ASSERT_TRUE(DetailprofilSchreiben(rtfPfad, p, merkmale, formtexte()).ok);

    const QString textPfad = umwandeln(rtfPfad, "txt:Text (encoded):UTF8");
    // An empty path means the conversion gave no file, and then there is no text to search.
    ASSERT_FALSE(textPfad.isEmpty());
    QFile text(textPfad);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromUtf8(text.readAll());
    // Checks only that each text occurs somewhere in the output, not its order or its cell.
    // Headings, numbered features, remarks and a person field are all represented.
    for (const QString& erwartet :
         {QStringLiteral("Arbeitsumgebung"), QStringLiteral("Physische Belastungen"), QStringLiteral("Psychische Belastungen"),
          QStringLiteral("Sonstige Anforderungen"), QStringLiteral("Unfallgefährdungen"), QStringLiteral("6. Überdruck"),
          QStringLiteral("Ungünstige Arbeitszeiten"), QStringLiteral("4. Räumliches Sehen"), QStringLiteral("Bemerkungen"),
          QStringLiteral("1. Kälte im Lager:"), QStringLiteral("2. Staub {fein}:"),
          QStringLiteral("Bemerkung 3.0 über \"Öl\" {x}"), QStringLiteral("Merkmalbemerkung 2"), QStringLiteral("Jörg Groß")})
        EXPECT_TRUE(inhalt.contains(erwartet)) << erwartet.toStdString();
}

// Printed by a real reader, every page of both profiles shows the footer
// notice exactly once: right-hand and left-hand pages alike.
TEST_F(LibreOfficePdf, JedeSeiteZeigtDieFusszeileEinmal)
{
    const QStringList merkmale = zwoelfMerkmale();
    Taetigkeitsprofil p = VollstaendigeTaetigkeit(merkmale);
    // Long remarks, so that the detail profile runs over five pages.
    const QByteArray lang = QByteArray("Beobachtet bei der Begehung am Vormittag; ").repeated(25);
    for (int frage = 1; frage <= 8; ++frage)
        setzen(p, 2, {{"Bemerkung Frage " + QByteArray::number(frage) + " Unterfrage 0", lang}});
    const QString detail = QDir(ordner()).filePath("detail.rtf");
    const QString kurz = QDir(ordner()).filePath("kurz.rtf");
    Taetigkeitsprofil q = p;
    ASSERT_TRUE(DetailprofilSchreiben(detail, p, merkmale, formtexte()).ok);
    ASSERT_TRUE(KurzprofilSchreiben(kurz, q, merkmale, formtexte()).ok);

    const QStringList pdfs = umwandeln({detail, kurz}, "pdf");
    ASSERT_EQ(pdfs.size(), 2);
    const QString notiz = QString::fromUtf8(Einstellungen::Fusszeile);
    for (const QString& pdf : pdfs) {
        SCOPED_TRACE(pdf.toStdString());
        QStringList seiten = pdfText(pdf).split('\f');
        if (seiten.last().trimmed().isEmpty())
            seiten.removeLast();  // pdftotext ends the last page with a form feed too
        if (pdf == pdfs[0])
            ASSERT_GE(seiten.size(), 5);
        for (qsizetype s = 0; s < seiten.size(); ++s)
            EXPECT_EQ(seiten[s].count(notiz), 1) << "page " << s + 1 << ":\n" << seiten[s].toStdString();
    }
}

} // namespace

TEST(Detailprofil, RecordRearrangedOnlyWhenTheFileIsWritten)
{
    QTemporaryDir dir;
    Taetigkeitsprofil p;
    // Only the question itself has values, and a single feature is passed below. That is the case
    // in which writing moves them to feature 1.
    p[4] = DatenInString(p[4], "Antwort Frage 10 Unterfrage 0", "ja");
    p[4] = DatenInString(p[4], "Bemerkung Frage 10 Unterfrage 0", "laut");
    const Taetigkeitsprofil vorher = p;
    // The target folder is missing, so writing fails. The caller's profile must then be untouched:
    // a rearranged record without a document would be a change nobody asked for.
    EXPECT_FALSE(DetailprofilSchreiben(dir.filePath("fehlt/d.rtf"), p, {"Hitze"}, {}));
    EXPECT_EQ(p, vorher);
    // The same call with a usable path succeeds and now passes the rearranged values back through
    // p, so the caller holds the record that matches the file.
    ASSERT_TRUE(DetailprofilSchreiben(dir.filePath("d.rtf"), p, {"Hitze"}, {}));
    EXPECT_EQ(DatenAusString(p[4], "Antwort Frage 10 Unterfrage 1"), "ja");
    EXPECT_EQ(DatenAusString(p[4], "Bemerkung Frage 10 Unterfrage 1"), "laut");
}
