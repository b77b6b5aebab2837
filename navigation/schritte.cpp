// The step column and the top menu.

#include "app/einstellungen.h"
#include "app/tform1.h"

namespace {

constexpr quint32 Grau = 0x00666666;
constexpr quint32 Schwarz = 0x00000000;

const QString CRLF = QStringLiteral("\r\n");

const char* const Arbeitsschritte[] = {
    "1. Datei erstellen oder öffnen", "2. Tätigkeitsbeschreibung", "3. Anforderungen, Belastungen, Gefährdungen",
    "4. Profile erstellen",           "5. Maßnahmen ableiten",     "6. Wirksamkeitskontrolle",
};

// No step is current: every arrow hidden, every step label grey.
void schritteZuruecksetzen(TForm1& f)
{
    for (int n = 1; n <= 10; ++n) {
        f.C(QStringLiteral("ablauf_pfeil%1").arg(n)).setVisible(false);
        f.C(QStringLiteral("ablauf%1").arg(n)).setFontColor(Grau);
    }
}

void menuTagsLoeschen(TForm1& f)
{
    for (int n = 1; n <= 6; ++n)
        f.C(QStringLiteral("menu_label%1").arg(n)).setTag(0);
}

// The three menu pages share everything but their label and their hint texts.
void menuSeiteOeffnen(TForm1& f, ui::Control& sender, const QString& hinweis0, const QString& hinweis1,
                      const QString& hinweis2)
{
    f.DatenSpeichern();
    f.SpeichernFreigabe = false;
    menuTagsLoeschen(f);
    sender.setTag(1);
    schritteZuruecksetzen(f);
    f.C(QStringLiteral("home_panel")).setVisible(true);
    f.HinweisSetzen(0, hinweis0, true);
    f.HinweisSetzen(1, hinweis1, true);
    f.HinweisSetzen(2, hinweis2, false);
    for (int i = 3; i <= 10; ++i)
        f.HinweisSetzen(i, QString(), false);
    f.FormResize();
}

}  // namespace

int TForm1::SichtbarerSchritt(int bis) const
{
    int schritt = 0;
    for (int n = 1; n <= bis; ++n)
        if (C(QStringLiteral("ablauf_pfeil%1").arg(n)).Visible())
            schritt = n;
    return schritt;
}

int TForm1::MarkierteFrage() const
{
    int frage = 0;
    for (int i = 1; i <= 12; ++i)
        if (C(QStringLiteral("frage%1").arg(i)).Tag() == 1)
            frage = i;
    return frage;
}

int TForm1::MarkiertesDetail() const
{
    if (!C(QStringLiteral("fragen_panel2")).Visible())
        return 0;
    int detail = 0;
    for (int i = 1; i <= 12; ++i)
        if (C(QStringLiteral("frage_2_%1").arg(i)).Tag() == 1)
            detail = i;
    return detail;
}

void TForm1::ablauf1Click(ui::Control& Sender)
{
    DatenSpeichern();
    C(QStringLiteral("fragen_panel2")).setVisible(false);
    menuTagsLoeschen(*this);

    ui::Control& bereich = C(QStringLiteral("bereich"));
    bereich.setVisible(true);
    bereich.setCaption(Sender.Caption().replace(CRLF, QStringLiteral(" ")));

    schritteZuruecksetzen(*this);
    const QString name = Sender.Name().toLower();
    const QString ziffer = name.mid(6, 1);
    C(QStringLiteral("ablauf_pfeil") + ziffer).setVisible(true);
    Sender.setFontColor(Schwarz);

    // The description pages belong to step 2 alone: a step change always
    // starts on page 1 there and leaves both pages everywhere else (the layout
    // hides them as well; the walk reads their flags before it runs).
    P(QStringLiteral("taetigkeit_panel")).setVisible(name == QLatin1String("ablauf2"));
    P(QStringLiteral("taetigkeit_panel2")).setVisible(false);

    if (name == QLatin1String("ablauf2")) {
        HinweisSetzen(0, QStringLiteral("Tätigkeitsbeschreibung"), true);
        HinweisSetzen(1, CRLF + QStringLiteral("Hilfen zum Ausfüllen finden Sie im Lexikon."), true);
        HinweisSetzen(2, QStringLiteral("Lexikon"), false);
        for (int i = 3; i <= 10; ++i)
            HinweisSetzen(i, QString(), false);
    } else if (name == QLatin1String("ablauf7")) {
        HinweisSetzen(1,
                      CRLF + QStringLiteral("Sie haben hier die Möglichkeit, zusätzliche Merkmale nach eigenem "
                                            "Ermessen festzulegen, diese zu bearbeiten oder wieder zu löschen."),
                      true);
    } else if (name == QLatin1String("ablauf8")) {
        // Step 8 is never current: it continues at once to the profiles.
        ablauf1Click(C(QStringLiteral("ablauf9")));
    } else if (const int schritt = ziffer.toInt(); schritt >= 3 && schritt <= 6) {
        for (int i = 1; i <= 12; ++i)
            C(QStringLiteral("frage%1").arg(i)).setVisible(i <= FragenAnzahl[schritt]);
        SpeichernFreigabe = false;
        frage1Click(C(QStringLiteral("frage1")));
    }

    FormResize();
    DatenLaden(Sender);
}

void TForm1::ablauf10Click(ui::Control& Sender)
{
    (void)Sender;
    Form().close();
}

void TForm1::ablauf11Click(ui::Control& Sender)
{
    if (Datendateiname().isEmpty()) {
        Dialoge().nachricht(
            QStringLiteral("Bitte öffnen Sie zunächst eine vorhandene Datei oder erstellen Sie eine neue Datei."));
        SpeichernFreigabe = false;
        ablauf1Click(C(QStringLiteral("ablauf1")));
        return;
    }
    // The file receives the page on screen as well, so that the confirmation
    // is true of what the user sees. The gate keeps its state: on a menu page
    // the next view change still stores nothing, anywhere else it stores again,
    // which writes the same values plus whatever is typed after saving.
    const bool freigabe = SpeichernFreigabe;
    SpeichernFreigabe = true;
    DatenSpeichern();
    SpeichernFreigabe = freigabe;
    if (DateiSpeichern(Sender))
        Dialoge().nachricht(QStringLiteral("Die Datei wurde gespeichert."));
}

void TForm1::menu_label1Click(ui::Control& Sender)
{
    // The two paragraphs about the initiative are a setting beside its address.
    menuSeiteOeffnen(*this, Sender, QStringLiteral("Die Ovunet"),
                     QString::fromUtf8(Einstellungen::HinweisAllgemeines),
                     QString::fromUtf8(Einstellungen::Webadresstext));
}

void TForm1::menu_label2Click(ui::Control& Sender)
{
    QStringList schritte;
    for (const char* s : Arbeitsschritte)
        schritte << QString::fromUtf8(s);
    menuSeiteOeffnen(*this, Sender, QStringLiteral("Arbeitsschritte"), CRLF + schritte.join(CRLF + CRLF),
                     QString());
}

void TForm1::menu_label4Click(ui::Control& Sender)
{
    menuSeiteOeffnen(*this, Sender, QString(), QString(), QString());
}
