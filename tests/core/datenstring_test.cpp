#include "data/datenstring.h"
#include "documents/csv/tagverzeichnis.h"

#include <gtest/gtest.h>

#include <QList>

#include <iterator>
#include <random>
#include <utility>

TEST(Datenstring, WriteIntoEmptyAndReadBack)
{
    const QByteArray d = DatenInString(QByteArray(), "Anzahl", "12");
    EXPECT_EQ(d, QByteArray("<Anzahl>12</Anzahl>"));
    EXPECT_EQ(DatenAusString(d, "Anzahl"), QByteArray("12"));
}

TEST(Datenstring, AngleBracketsBecomeSquareAndStaySo)
{
    // The brackets are replaced when writing, because a "<" inside a value would look like the
    // start of a tag. Reading does not turn them back.
    const QByteArray d = DatenInString(QByteArray(), "Weiteres", "a <b> c");
    EXPECT_EQ(DatenAusString(d, "Weiteres"), QByteArray("a [b] c"));
}

TEST(Datenstring, OverwriteKeepsOrderAndNeighbours)
{
    // Two of these names begin with another name in the string, so a match on the start of a name
    // alone would overwrite the wrong value.
    QByteArray d;
    d = DatenInString(d, "Anzahl", "1");
    d = DatenInString(d, "Anzahl Personen", "2");
    d = DatenInString(d, "Qualifikation", "3");
    d = DatenInString(d, "Qualifikation-Sonstige", "4");
    // An empty value empties the pair but leaves it at its place. The overwrites change only the
    // text between the tags, so the order stays that of the first writes.
    d = DatenInString(d, "Anzahl Personen", "");
    d = DatenInString(d, "Qualifikation", "33");
    EXPECT_EQ(d, QByteArray("<Anzahl>1</Anzahl><Anzahl Personen></Anzahl Personen>"
                            "<Qualifikation>33</Qualifikation><Qualifikation-Sonstige>4</Qualifikation-Sonstige>"));
    EXPECT_EQ(DatenAusString(d, "Anzahl Personen"), QByteArray());
    EXPECT_EQ(DatenAusString(d, "Qualifikation-Sonstige"), QByteArray("4"));
}

TEST(Datenstring, SimilarNamesAndCaseDoNotInterfere)
{
    QByteArray d;
    // The longer name is written first: a search that ignored the end of the name would find
    // "Unterfrage 10" when asked for "Unterfrage 1".
    d = DatenInString(d, "Antwort Frage 1 Unterfrage 10", "ja");
    d = DatenInString(d, "Antwort Frage 1 Unterfrage 1", "nein");
    EXPECT_EQ(DatenAusString(d, "Antwort Frage 1 Unterfrage 10"), QByteArray("ja"));
    EXPECT_EQ(DatenAusString(d, "Antwort Frage 1 Unterfrage 1"), QByteArray("nein"));
    EXPECT_EQ(DatenAusString(d, "antwort Frage 1 Unterfrage 1"), QByteArray());
}

TEST(Datenstring, MissingAndDamagedTagsReadEmpty)
{
    EXPECT_EQ(DatenAusString(QByteArray(), "Datum"), QByteArray());
    EXPECT_EQ(DatenAusString("<Datum>1.1.", "Datum"), QByteArray());
    // A closing tag in front of the opening one makes the value read as empty, even though a
    // complete pair follows.
    EXPECT_EQ(DatenAusString("</Datum><Datum>x</Datum>", "Datum"), QByteArray());
}

TEST(Datenstring, OnlyTheFirstOccurrenceCounts)
{
    const QByteArray d = "<Datum>a</Datum><Datum>b</Datum>";
    EXPECT_EQ(DatenAusString(d, "Datum"), QByteArray("a"));
    EXPECT_EQ(DatenInString(d, "Datum", "c"), QByteArray("<Datum>c</Datum><Datum>b</Datum>"));
}

TEST(Datenstring, UmlautNamesAreBytes)
{
    const QByteArray d = DatenInStringText(QByteArray(), QStringLiteral("Tätigkeit"), QStringLiteral("Schweißer"));
    EXPECT_EQ(DatenAusStringText(d, QStringLiteral("Tätigkeit")), QStringLiteral("Schweißer"));
}

// A damaged string from a file: the opening tag of the written name has no
// closing tag after it. The old value ends at the next tag, every later tag
// survives with its value, the new value reads back, and writing again
// changes nothing.
TEST(Datenstring, WritingIntoAnUnclosedTagKeepsEverythingAfterIt)
{
    const struct {
        QByteArray vorher;
        QByteArray nachher;
        QList<std::pair<QByteArray, QByteArray>> spaeter;  // later tags and their values
    } faelle[] = {
        {"<X>0</X><A>1<B>2</B><C>3</C>", "<X>0</X><A>x</A><B>2</B><C>3</C>", {{"X", "0"}, {"B", "2"}, {"C", "3"}}},
        {"<A><B>2</B>", "<A>x</A><B>2</B>", {{"B", "2"}}},
        {"<A>1", "<A>x</A>", {}},
        {"<A>", "<A>x</A>", {}},
        {"<B>2</B><A>alt und lang<C></C><D>4</D>", "<B>2</B><A>x</A><C></C><D>4</D>", {{"B", "2"}, {"C", ""}, {"D", "4"}}},
        // The same name opened twice without a closing tag: only the first counts.
        {"<A>1<A>2<B>3</B>", "<A>x</A><A>2<B>3</B>", {{"B", "3"}}},
        // A closing tag further on, after other tags: the old value still
        // ends at the next tag, and the tags between keep their values.
        {"<A>alt<B>1</B><A>2</A><C>3</C>", "<A>x</A><B>1</B><A>2</A><C>3</C>", {{"B", "1"}, {"C", "3"}}},
        {"<A>alt<B>1</B></A>", "<A>x</A><B>1</B></A>", {{"B", "1"}}},
        {"<A>alt<B>1</B></A><C>3</C>", "<A>x</A><B>1</B></A><C>3</C>", {{"B", "1"}, {"C", "3"}}},
        {"<A>alt</B><B>1</B></A>", "<A>x</A></B><B>1</B></A>", {{"B", ""}}},
        // A "<" that opens no tag belongs to the value.
        {"<A>a<b</A><B>1</B>", "<A>x</A><B>1</B>", {{"B", "1"}}},
        // A stray closing tag before the opening one stays, written as a
        // value's brackets are: its bytes never join what stands around it.
        {"</A><A>alt</A><B>1</B>", "[/A]<A>x</A><B>1</B>", {{"B", "1"}}},
        {"<B>1</B></A><A>alt<C>3</C>", "<B>1</B>[/A]<A>x</A><C>3</C>", {{"B", "1"}, {"C", "3"}}},
        {"<B>1</B></A><C>3</C></A><A>alt</A>", "<B>1</B>[/A]<C>3</C>[/A]<A>x</A>", {{"B", "1"}, {"C", "3"}}},
        {"<</A>A>", "<[/A]A><A>x</A>", {}},
        {"<</A>A>1<A>alt</A>", "<[/A]A>1<A>x</A>", {}},
        {"<B</A>>1</B><A>alt</A>", "<B[/A]>1</B><A>x</A>", {{"B", ""}}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.vorher.constData());
        const QByteArray d = DatenInString(fall.vorher, "A", "x");
        EXPECT_EQ(d, fall.nachher);
        EXPECT_EQ(DatenAusString(d, "A"), QByteArray("x"));
        for (const auto& [name, wert] : fall.spaeter)
            EXPECT_EQ(DatenAusString(d, name), wert) << name.constData();
        EXPECT_EQ(DatenInString(d, "A", "x"), d);
        EXPECT_EQ(DatenAusString(DatenInString(d, "A", "y"), "A"), QByteArray("y"));
    }
}

// Strings made of random pieces of tags: whatever the damage, the written
// value reads back (also through the tag reader), writing it again changes
// nothing, and a tag that read a clean value before (no "<" or ">", the empty
// one too) reads it still.
TEST(Datenstring, WritingIntoRandomDamagedStrings)
{
    const QByteArray stuecke[] = {"<A>", "</A>", "<B>", "</B>", "<C>", "</C>", "alt", "1", "<", ">", "A>", "; "};
    const QList<QByteArray> namen = {"A", "B", "C"};
    Tagverzeichnis leser(namen);
    std::mt19937 zufall(2018);
    for (int runde = 0; runde < 20000; ++runde) {
        QByteArray vorher;
        for (int k = int(zufall() % 9); k > 0; --k)
            vorher += stuecke[zufall() % std::size(stuecke)];
        const QByteArray name = namen[zufall() % 3];
        const QByteArray d = DatenInString(vorher, name, "neu");
        SCOPED_TRACE(("vorher " + vorher + " name " + name).constData());
        ASSERT_EQ(DatenAusString(d, name), QByteArray("neu")) << d.constData();
        leser.lesen(d);
        ASSERT_EQ(leser.wert(leser.platz(name)), QByteArrayView("neu")) << d.constData();
        ASSERT_EQ(DatenInString(d, name, "neu"), d);
        for (const QByteArray& anderer : namen) {
            const QByteArray alt = DatenAusString(vorher, anderer);
            if (anderer != name && !alt.contains('<') && !alt.contains('>'))
                ASSERT_EQ(DatenAusString(d, anderer), alt) << anderer.constData() << " in " << d.constData();
        }
    }
}

TEST(Datenstring, AStrayClosingTagBeforeTheOpeningOneDoesNotMakeTheStringGrow)
{
    for (const QByteArray d0 : {QByteArray("</Datum><Datum>alt"), QByteArray("</Datum><Datum>alt<B>2</B>"),
                                QByteArray("</Datum><Datum>alt</Datum><B>2</B>")}) {
        SCOPED_TRACE(d0.constData());
        const QByteArray d1 = DatenInString(d0, "Datum", "neu");
        EXPECT_EQ(DatenInString(d1, "Datum", "neu"), d1);
        // The closing tag contains "</Datum>", not "<Datum>", so this counts opening tags only. A
        // second one would mean the write had appended a new pair instead of repairing the old.
        EXPECT_EQ(d1.count("<Datum>"), 1);
        EXPECT_EQ(DatenAusString(d1, "B"), d0.contains("<B>") ? QByteArray("2") : QByteArray());
    }
}

// The text write keeps the stored bytes of a value that reads the same, even
// when they are no valid UTF-8; any other value is written as UTF-8.
TEST(Datenstring, TextWriteKeepsStoredBytesThatReadTheSame)
{
    // The name is valid UTF-8, but the value holds the single byte FC, which is not. Decoding
    // shows it as U+FFFD, and writing that displayed text back must not replace the byte by EF BF
    // BD.
    const QByteArray latin1 = "<X>0</X><T\xC3\xA4tigkeit>M\xFCller</T\xC3\xA4tigkeit><Y>1</Y>";
    const QString angezeigt = DatenAusStringText(latin1, QStringLiteral("Tätigkeit"));
    ASSERT_EQ(angezeigt, QStringLiteral("M\uFFFDller"));
    const struct {
        QByteArray vorher;
        QString name;
        QString wert;
        QByteArray nachher;
    } faelle[] = {
        {latin1, QStringLiteral("Tätigkeit"), angezeigt, latin1},
        {latin1, QStringLiteral("Tätigkeit"), QStringLiteral("Müller"),
         "<X>0</X><T\xC3\xA4tigkeit>M\xC3\xBCller</T\xC3\xA4tigkeit><Y>1</Y>"},
        {"<A>Lager [2]</A>", QStringLiteral("A"), QStringLiteral("Lager <2>"), "<A>Lager [2]</A>"},
        {"<A>\xFF</A>", QStringLiteral("B"), QStringLiteral("\uFFFD"), "<A>\xFF</A><B>\xEF\xBF\xBD</B>"},
        {"<A></A>", QStringLiteral("A"), QString(), "<A></A>"},
        {"<B>1</B>", QStringLiteral("A"), QString(), "<B>1</B><A></A>"},  // a missing tag is still written
    };
    // "Lager <2>" matches the stored "Lager [2]" because brackets are replaced before comparing.
    // For the missing name B there are no stored bytes to keep, so U+FFFD is written as EF BF BD
    // while A keeps its FF.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.vorher.constData());
        EXPECT_EQ(DatenInStringText(fall.vorher, fall.name, fall.wert), fall.nachher);
    }
}
