// Very long values in edits and memos, through the window: a value beyond
// the limit, pasted, typed or read from a file, is cut there with a German
// notice that names the field; anything up to the limit is kept whole and
// silently.

#include "fixture_dateien.h"

#include "ui/textgrenze.h"
#include "zulang_hinweise.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using Art = ui::TestDialoge::Art;
using ui::MaximaleTextlaenge;

struct LangeWerte : DateiFenster {
    void SetUp() override
    {
        DateiFenster::SetUp();
        neueDatei(QStringLiteral("Werk Nord.ovu"));
        form().C(QStringLiteral("ablauf2")).klickMelden();  // description page 1
        dialoge.gezeigt.clear();
    }

    static void taste(QWidget* ziel, int taste, Qt::KeyboardModifiers mit = Qt::NoModifier, const QString& text = {})
    {
        QKeyEvent druck(QEvent::KeyPress, taste, mit, text);
        QApplication::sendEvent(ziel, &druck);
        QKeyEvent los(QEvent::KeyRelease, taste, mit, text);
        QApplication::sendEvent(ziel, &los);
        QApplication::processEvents();  // the user action is over
    }

    // Ctrl+V with `text` on the clipboard, into the control's widget.
    void einfuegen(const QString& name, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        taste(form().C(name).widget(), Qt::Key_V, Qt::ControlModifier);
    }

    void tippen(const QString& name) { taste(form().C(name).widget(), Qt::Key_X, Qt::NoModifier, "x"); }

    Texte hinweise() const { return zuLangHinweise(dialoge); }

    // What the field shows: the line edit's text, the memo's plain text with
    // one line break a line.
    QString gezeigt(const QString& name)
    {
        QWidget* w = form().C(name).widget();
        if (auto* zeile = qobject_cast<QLineEdit*>(w))
            return zeile->text();
        return qobject_cast<QPlainTextEdit*>(w)->toPlainText();
    }
};

const QString kMemo = QStringLiteral("taetigkeit_unternehmen_memo");
const QString kEdit = QStringLiteral("taetigkeit_unfall_edit");

// The fields by the captions of their labels in sprachpaket.txt.
QString zuLangFuer(const QString& name)
{
    return QStringLiteral("Der Text ist zu lang für das Feld ")
           + (name == kMemo ? QStringLiteral("„Unternehmen (Name und Anschrift)“.")
                            : QStringLiteral("„Zuständiger Unfallversicherungsträger“."));
}
const QString kEingabe =
    QStringLiteral("In ein Feld lassen sich höchstens 100.000 Zeichen eingeben; was darüber hinausging, wurde nicht "
                   "übernommen.");

}  // namespace

// The limit counts characters as shown: a pasted CR LF is one line break.
TEST_F(LangeWerte, PastingKeepsUpToTheLimitAndCutsBeyondItWithANotice)
{
    const QString wort(1000000, QLatin1Char('a'));
    const auto zeilen = [](int n) { return QStringLiteral("abc\r\n").repeated(n); };
    const struct {
        QString feld;
        QString text;
        qsizetype bleibt;  // characters as shown
    } faelle[] = {
        {kEdit, wort.left(40000), 40000},  // Qt's one-line edit alone stops at 32,767, silently
        {kMemo, wort.left(40000), 40000},
        {kEdit, wort.left(MaximaleTextlaenge), MaximaleTextlaenge},
        {kEdit, wort, MaximaleTextlaenge},
        {kMemo, wort, MaximaleTextlaenge},
        {kMemo, zeilen(24000), 96000},               // 120,000 with CR LF, 96,000 as shown
        {kMemo, zeilen(25000), MaximaleTextlaenge},  // exactly the limit as shown
        {kMemo, zeilen(31250), MaximaleTextlaenge},  // 125,000 as shown
    };
    for (const auto& f : faelle) {
        const QString wieGezeigt = QString(f.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const std::string fall = f.feld.toStdString() + " " + std::to_string(wieGezeigt.size());
        form().C(f.feld).setCaption(QString());
        dialoge.gezeigt.clear();
        einfuegen(f.feld, f.text);
        const QString text = gezeigt(f.feld);
        EXPECT_EQ(text.size(), f.bleibt) << fall;
        EXPECT_TRUE(text == wieGezeigt.left(f.bleibt)) << fall << ": not the start of what was pasted";
        if (wieGezeigt.size() > f.bleibt)
            EXPECT_EQ(hinweise(), texte({zuLangFuer(f.feld) + QLatin1Char(' ') + kEingabe})) << fall;
        else
            EXPECT_EQ(hinweise(), Texte{}) << fall;
    }
}

// At the limit a typed letter is taken back, with the notice; pasting into the
// middle keeps the text on both sides of the cursor.
TEST_F(LangeWerte, TypingAtTheLimitAndPastingInTheMiddleKeepTheTextAround)
{
    for (const QString& feld : {kEdit, kMemo}) {
        form().C(feld).setCaption(QString(MaximaleTextlaenge, QLatin1Char('a')));
        dialoge.gezeigt.clear();
        tippen(feld);
        EXPECT_EQ(form().C(feld).Caption(), QString(MaximaleTextlaenge, QLatin1Char('a'))) << feld.toStdString();
        EXPECT_EQ(hinweise(), texte({zuLangFuer(feld) + QLatin1Char(' ') + kEingabe}));

        form().C(feld).setCaption(QStringLiteral("vorne hinten"));
        if (auto* zeile = qobject_cast<QLineEdit*>(form().C(feld).widget()))
            zeile->setCursorPosition(6);
        else {
            auto* memo = qobject_cast<QPlainTextEdit*>(form().C(feld).widget());
            QTextCursor c = memo->textCursor();
            c.setPosition(6);
            memo->setTextCursor(c);
        }
        einfuegen(feld, QString(MaximaleTextlaenge, QLatin1Char('x')));
        const QString text = form().C(feld).Caption();
        EXPECT_EQ(text.size(), MaximaleTextlaenge) << feld.toStdString();
        EXPECT_TRUE(text.startsWith(QStringLiteral("vorne x"))) << feld.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("xhinten"))) << feld.toStdString();
        EXPECT_EQ(hinweise().size(), 2) << feld.toStdString();
    }
}

// Values of 1 MB in a file: the page shows the first 100,000 characters of
// each and says so in one box that names both fields; the next page change
// stores exactly that, and the other values of the record, a long one below
// the limit among them, stay whole.
TEST_F(LangeWerte, AValueFromAFileIsCutOnceWithANoticeAndStoredCut)
{
    const QByteArray wort(1000000, 'a');
    const QByteArray lang(40000, 'u');
    const QByteArray s0 = testovu::tags({{"Tätigkeit", "A"}, {"Unternehmen", wort.constData()},
                                         {"Unfall", lang.constData()}, {"Beschäftigte", "12"},
                                         {"Ansprechpartner", wort.constData()}});
    testovu::schreiben(pfad(QStringLiteral("lang.ovu")), testovu::bytes({{s0, {}, {}, {}, {}, {}}}));
    form().C(QStringLiteral("ablauf1")).klickMelden();  // "Datei öffnen" is on the file page
    dialoge.antworten = {ui::Antwort::Nein};             // the new file of SetUp
    oeffnen(QStringLiteral("lang.ovu"));
    dialoge.gezeigt.clear();

    form().C(QStringLiteral("ablauf2")).klickMelden();
    EXPECT_EQ(form().M(kMemo).Text(), QString(MaximaleTextlaenge, QLatin1Char('a')));
    EXPECT_EQ(form().E(kEdit).Text().size(), lang.size());
    EXPECT_EQ(form().E(QStringLiteral("taetigkeit_ansprechpartner_edit")).Text().size(), MaximaleTextlaenge);
    const QString gekuerzt =
        QStringLiteral(" Der gespeicherte Wert ist länger als alles, was dieses Programm in das Feld schreibt; die "
                       "Datei ist beschädigt oder stammt aus einem anderen Programm. Gezeigt werden die ersten "
                       "100.000 Zeichen; wird die Datei gespeichert, geht der Rest verloren.");
    EXPECT_EQ(hinweise(), texte({zuLangFuer(kMemo) + gekuerzt
                                 + QStringLiteral("\n\nDer Text ist zu lang für das Feld "
                                                  "„Ansprechpartner/-in im Unternehmen“.")
                                 + gekuerzt}))
        << "one notice for the page";
    EXPECT_EQ(boxen(Art::Fehler), 0);

    form().C(QStringLiteral("ablauf3")).klickMelden();
    form().C(QStringLiteral("ablauf2")).klickMelden();
    EXPECT_EQ(hinweise().size(), 1) << "the stored value fits now";
    const QByteArray& gespeichert = form().Taetigkeiten[0][0];
    EXPECT_EQ(testovu::wert(gespeichert, QStringLiteral("Unternehmen")), QString(MaximaleTextlaenge, QLatin1Char('a')));
    EXPECT_EQ(testovu::wert(gespeichert, QStringLiteral("Unfall")), QString::fromLatin1(lang));
    EXPECT_EQ(testovu::wert(gespeichert, QStringLiteral("Beschäftigte")), QStringLiteral("12"));
    EXPECT_EQ(testovu::wert(gespeichert, QStringLiteral("Ansprechpartner"))->size(), MaximaleTextlaenge);
}

// Every edit and memo of the window names the field it cut, by a caption the
// window shows (for the remark, its question), never as "dieses Feld".
TEST_F(LangeWerte, EveryEditAndMemoNamesItsFieldWhenItCuts)
{
    const QString wort(250000, QLatin1Char('a'));
    int felder = 0;
    for (const auto& k : form().Form().komponenten()) {
        auto* feld = dynamic_cast<ui::Control*>(k.get());
        if (!dynamic_cast<ui::Edit*>(feld) && !dynamic_cast<ui::Memo*>(feld))
            continue;
        ++felder;
        dialoge.gezeigt.clear();
        feld->setCaption(wort);
        feld->setCaption(QString());
        QApplication::processEvents();  // the next field is an action of its own
        const Texte t = hinweise();
        ASSERT_EQ(t.size(), 1u) << feld->Name().toStdString();
        EXPECT_TRUE(QString::fromStdString(t[0]).startsWith(QStringLiteral("Der Text ist zu lang für das Feld „")))
            << feld->Name().toStdString() << ": " << t[0];
    }
    EXPECT_GT(felder, 20);
}

// The activity list shows a very long name shortened but keeps it whole, so
// the file page, which stores the list's names, cuts nothing.
TEST_F(LangeWerte, AVeryLongNameStaysWholeInTheActivityList)
{
    const QByteArray name(1000000, 'n');
    testovu::schreiben(pfad(QStringLiteral("lang.ovu")),
                       testovu::bytes({{testovu::tags({{"Tätigkeit", name.constData()}}), {}, {}, {}, {}, {}}}));
    form().C(QStringLiteral("ablauf1")).klickMelden();
    dialoge.antworten = {ui::Antwort::Nein};
    oeffnen(QStringLiteral("lang.ovu"));
    form().C(QStringLiteral("ablauf3")).klickMelden();
    form().C(QStringLiteral("ablauf1")).klickMelden();
    EXPECT_EQ(taetigkeiten().Item(0).size(), name.size());
    EXPECT_EQ(testovu::wert(form().Taetigkeiten[0][0], QStringLiteral("Tätigkeit"))->size(), name.size());
    EXPECT_EQ(hinweise(), Texte{});
}

TEST(Textgrenze, CutsNeverInsideASurrogatePair)
{
    const QString note = QString::fromUtf8("\xF0\x9D\x84\x9E");  // one character, two UTF-16 units
    EXPECT_EQ(ui::TextKuerzen(QStringLiteral("ab") + note, 3), QStringLiteral("ab"));
    EXPECT_EQ(ui::TextKuerzen(QStringLiteral("ab") + note, 4), QStringLiteral("ab") + note);
    EXPECT_EQ(ui::TextKuerzen(QStringLiteral("abc"), 5), QStringLiteral("abc"));
}
