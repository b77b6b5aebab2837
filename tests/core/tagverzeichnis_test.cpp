#include "documents/csv/tagverzeichnis.h"

#include "data/datenstring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>

namespace {

QByteArray n(int z) { return QByteArray::number(z); }

}  // namespace

// The one-pass lookup must give what DatenAusString gives, also on damaged strings.
TEST(Tagverzeichnis, AgreesWithDatenAusString)
{
    const QByteArray strings[] = {
        "",
        "<a>1</a><b>2</b>",
        "<a>erstes</a><a>zweites</a>",           // duplicate: the first counts
        "<a>ohne Ende",                          // missing close
        "</a><a>x</a>",                          // close before open
        "</a>x<a>",                              // only a close before the open
        "<a><b>innen</b></a>",                   // nested
        "<<a>>x</a>",                            // extra brackets around the tag
        "<a>x</a</a>",                           // broken close, then a good one
        "<a>[b]</a><ab>y</ab><a b>z</a b>",      // names that share a beginning, blanks
        "<>leer</>",                             // empty name
        "</a>1<//a>",
        "<a>x<a>y</a></a>",
        "<Antwort Frage 1 Unterfrage 0>ja</Antwort Frage 1 Unterfrage 0>"
        "<Antwort Frage 1 Unterfrage 0>nein</Antwort Frage 1 Unterfrage 0>",
        "<a>ä\xFF</a><ü>ö</ü>",
        "a>b<c",
        "<<<<<",
        ">>>>",
    };
    const QByteArray namen[] = {"a", "b", "ab", "a b", "", "ü", "c", "x", "Antwort Frage 1 Unterfrage 0",
                                "Antwort Frage 1 Unterfrage"};
    Tagverzeichnis t(QList<QByteArray>(std::begin(namen), std::end(namen)));
    for (const QByteArray& s : strings) {
        t.lesen(s);
        for (const QByteArray& name : namen)
            EXPECT_EQ(t.wert(t.platz(name)).toByteArray(), DatenAusString(s, name))
                << "string " << s.constData() << " name " << name.constData();
    }
    EXPECT_EQ(t.platz("nicht gefragt"), -1);
    EXPECT_TRUE(t.wert(-1).isEmpty());
}

TEST(Tagverzeichnis, KeepsItsValuesWhenTheCallerChangesTheString)
{
    QByteArray s = "<b>1</b><a>alt</a>";
    Tagverzeichnis t({"a", "b"});
    t.lesen(s);
    s = DatenInString(s, "a", "neu");
    s.detach();
    EXPECT_EQ(t.wert(t.platz("a")), QByteArrayView("alt"));
    // A second string replaces the first: nothing of it is left over.
    t.lesen("<a>zwei</a>");
    EXPECT_EQ(t.wert(t.platz("a")), QByteArrayView("zwei"));
    EXPECT_TRUE(t.wert(t.platz("b")).isEmpty());
}

// Strings read one after another, with their tags in changing order, some
// given twice, some left open or closed early: the guess from the string read
// before must never change a value.
TEST(Tagverzeichnis, StringsInChangingOrderAgreeWithDatenAusString)
{
    QList<QByteArray> namen;
    for (int m = 0; m <= 3; ++m)
        namen << "Antwort Frage 1 Unterfrage " + n(m) << "Antwort Frage 11 Unterfrage " + n(m);
    QList<QByteArray> stuecke;
    for (const QByteArray& name : namen)
        stuecke << "<" + name + ">ja</" + name + ">";
    stuecke << "<" + namen[0] + ">zweites</" + namen[0] + ">"  // the same tag again
            << "<" + namen[2] + ">offen"                            // no closing tag
            << "</" + namen[3] + ">"                                // closing tag alone
            << "<Auswahl Frage 1 Punkt 1>ja</Auswahl Frage 1 Punkt 1>"
            << "<" + namen[4] + ">" << "x</" + namen[4] + ">";   // value split over two pieces

    std::mt19937 zufall(2018);
    Tagverzeichnis t(namen);
    for (int runde = 0; runde < 200; ++runde) {
        QList<QByteArray> auswahl = stuecke;
        std::shuffle(auswahl.begin(), auswahl.end(), zufall);
        auswahl.resize(qsizetype(zufall() % (auswahl.size() + 1)));
        const QByteArray s = auswahl.join();
        t.lesen(s);
        for (const QByteArray& name : namen)
            ASSERT_EQ(t.wert(t.platz(name)).toByteArray(), DatenAusString(s, name))
                << "string " << s.constData() << " name " << name.constData();
    }
}

// The names are compared in blocks and the end of a value is looked for a
// word at a time: names of every length around those block sizes, names
// that differ only in their last byte, strings that end inside a tag or
// inside a value, and a name asked for twice.
TEST(Tagverzeichnis, NamesOfEveryLengthAndStringsCutAnywhere)
{
    QList<QByteArray> namen;
    for (int laenge = 1; laenge <= 40; ++laenge) {
        namen << QByteArray(laenge, 'n');
        namen << QByteArray(laenge - 1, 'n') + 'm';  // shares all but the last byte
    }
    QByteArray voll;
    for (int k = 0; k < namen.size(); k += 3)  // every third name, the others stay missing
        voll += "<" + namen[k] + ">" + QByteArray(k % 19, 'w') + "</" + namen[k] + ">";
    voll += "<" + namen[5] + ">bis zum Ende ohne Schluss";

    Tagverzeichnis t(namen + QList<QByteArray>{namen[0], namen[7]});
    for (qsizetype schnitt = 0; schnitt <= voll.size(); ++schnitt) {
        const QByteArray s = voll.left(schnitt);
        t.lesen(s);
        for (const QByteArray& name : namen)
            ASSERT_EQ(t.wert(t.platz(name)).toByteArray(), DatenAusString(s, name))
                << "string " << s.constData() << " name " << name.constData();
        // A name given twice reads the same value at both its places.
        ASSERT_EQ(t.wert(int(namen.size())), t.wert(0));
        ASSERT_EQ(t.wert(int(namen.size()) + 1), t.wert(7));
    }
}

// A name asked for twice, its second copy at every position of the list and
// the first at every position before it: strings in changing orders, read one
// after another so that the guesses learned from the string before are used,
// give DatenAusString's value at both places.
TEST(Tagverzeichnis, ANameAskedForTwiceReadsAtBothPlacesWhereverItStands)
{
    const QList<QByteArray> einmal = {"A", "X", "Bemerkung Frage 1 Unterfrage 1", "Y"};
    const QByteArray strings[] = {
        "<X>1</X><A>2</A>",
        "<A>2</A><X>1</X><Y>3</Y>",
        "<X>1</X><A>2</A><Bemerkung Frage 1 Unterfrage 1>b</Bemerkung Frage 1 Unterfrage 1><Y>3</Y>",
        "<Y>3</Y><X>1</X><Bemerkung Frage 1 Unterfrage 1>b</Bemerkung Frage 1 Unterfrage 1><A>2</A>",
        "<X>1</X><A>2</A>",
        "<A>zwei",
        "<X>1</X><A>2</A><A>4</A>",
    };
    for (qsizetype welcher = 0; welcher < einmal.size(); ++welcher) {
        for (qsizetype erster = 0; erster < einmal.size(); ++erster) {
            for (qsizetype zweiter = erster + 1; zweiter <= einmal.size(); ++zweiter) {
                // `welcher` moved to `erster`, its copy inserted at `zweiter`
                QList<QByteArray> namen = einmal;
                namen.move(welcher, erster);
                namen.insert(zweiter, einmal[welcher]);
                SCOPED_TRACE(namen.join(',').constData());
                Tagverzeichnis t(namen);
                for (int runde = 0; runde < 2; ++runde) {
                    for (const QByteArray& s : strings) {
                        t.lesen(s);
                        for (qsizetype platz = 0; platz < namen.size(); ++platz)
                            ASSERT_EQ(t.wert(int(platz)).toByteArray(), DatenAusString(s, namen[platz]))
                                << "string " << s.constData() << " place " << platz;
                    }
                }
            }
        }
    }
}
