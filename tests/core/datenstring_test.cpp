#include "data/datenstring.h"

#include <gtest/gtest.h>

TEST(Datenstring, WriteIntoEmptyAndReadBack)
{
    const QByteArray d = DatenInString(QByteArray(), "Anzahl", "12");
    EXPECT_EQ(d, QByteArray("<Anzahl>12</Anzahl>"));
    EXPECT_EQ(DatenAusString(d, "Anzahl"), QByteArray("12"));
}

TEST(Datenstring, AngleBracketsBecomeSquareAndStaySo)
{
    const QByteArray d = DatenInString(QByteArray(), "Weiteres", "a <b> c");
    EXPECT_EQ(DatenAusString(d, "Weiteres"), QByteArray("a [b] c"));
}

TEST(Datenstring, OverwriteKeepsOrderAndNeighbours)
{
    QByteArray d;
    d = DatenInString(d, "Anzahl", "1");
    d = DatenInString(d, "Anzahl Personen", "2");
    d = DatenInString(d, "Qualifikation", "3");
    d = DatenInString(d, "Qualifikation-Sonstige", "4");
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

TEST(Datenstring, WritingIntoAnUnclosedTagDoesNotGrow)
{
    const QByteArray kaputt[] = {"<Datum>alt", "</Datum><Datum>alt", "<A>1</A><Datum>alt<B>2</B>"};
    for (const QByteArray& d0 : kaputt) {
        const QByteArray d1 = DatenInString(d0, "Datum", "neu");
        const QByteArray d2 = DatenInString(d1, "Datum", "neu");
        EXPECT_EQ(d1, d2) << d0.constData();
        EXPECT_EQ(DatenAusString(d1, "Datum"), d0.startsWith("</") ? QByteArray() : QByteArray("neu"));
    }
}
