// Lexicon, documents, links and the mouse wheel. Pages and documents lie in
// folders below the working directory; they and the web and mail addresses
// are handed to the desktop's default handler, and a missing page or an
// unreachable address is not reported.

#include "app/einstellungen.h"
#include "app/tform1.h"

#include <QDir>
#include <QUrl>

#include <cmath>

namespace {

// A path below the working directory, e.g. "hilfe/index.html".
void DateiOeffnen(TForm1& form, const QString& relativ)
{
    form.Oeffner().dateiOeffnen(QDir::current().filePath(relativ));
}

void MailOeffnen(TForm1& form, const char* adresse)
{
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(QString::fromUtf8(adresse));
    form.Oeffner().adresseOeffnen(mail.toString(QUrl::FullyEncoded));
}

// A form link: the blank form while the link shows its title, else the example.
void VordruckOderBeispiel(TForm1& form, const ui::Control& link, const char* titel, const char* vordruck,
                          const char* beispiel)
{
    DateiOeffnen(form, QLatin1String(link.Caption() == QString::fromUtf8(titel) ? vordruck : beispiel));
}

QString zweistellig(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Page endings of the lexicon links by the 19th character of the sender's
// name: hinweis_definition10 ("[mehr]") and hinweis_definition2 to 6.
const char* Seitenendung(int k)
{
    switch (k) {
    case 1: return ".html";
    case 2: return "auswirkungen.html";
    case 3: return "arbeitsschutzvorschriften.html";
    case 4: return "praevention.html";
    case 5: return "literatur.html";
    case 6: return "einstufung.html";
    default: return nullptr;
    }
}

}  // namespace

QString TForm1::Hilfeschluessel() const
{
    const int sichtbar = SichtbarerSchritt(6);
    const int schritt = sichtbar >= 3 ? sichtbar : 0;
    return QString::number(schritt) + zweistellig(MarkierteFrage()) + zweistellig(MarkiertesDetail());
}

void TForm1::menu_label3Click(ui::Control& Sender)
{
    (void)Sender;
    DatenSpeichern();
    DateiOeffnen(*this, QStringLiteral("hilfe/index.html"));
}

void TForm1::menu_label5Click(ui::Control& Sender)
{
    (void)Sender;
    DatenSpeichern();
    Oeffner().adresseOeffnen(Verweisliste.value(2));
}

void TForm1::menu_label6Click(ui::Control& Sender)
{
    (void)Sender;
    DatenSpeichern();
    Oeffner().adresseOeffnen(Verweisliste.value(1));
}

void TForm1::hinweis_definition2Click(ui::Control& Sender)
{
    const QString schluessel = Hilfeschluessel();
    const int k = Sender.Name().mid(18, 1).toInt();

    if (Sender.Name().compare(QLatin1String("hinweis_definition2"), Qt::CaseInsensitive) == 0) {
        if (Sender.Caption() == QString::fromUtf8(Einstellungen::Webadresstext)) {
            Oeffner().adresseOeffnen(QString::fromUtf8(Einstellungen::Webadresse));
            return;
        }
        if (Sender.Caption() == QLatin1String("Lexikon")) {
            DateiOeffnen(*this, QStringLiteral("hilfe/1.html"));
            return;
        }
    }
    if (const char* endung = Seitenendung(k))
        DateiOeffnen(*this, QStringLiteral("hilfe/weiterleitungen/") + schluessel + QLatin1String(endung));
}

void TForm1::home_link1Click(ui::Control& Sender)
{
    VordruckOderBeispiel(*this, Sender, "TÄTIGKEITSBESCHREIBUNG", "vordrucke/taetigkeitsbeschreibung.pdf",
                         "beispiele/taetigkeitsbeschreibung.pdf");
}

void TForm1::home_link2Click(ui::Control& Sender)
{
    VordruckOderBeispiel(*this, Sender, "KURZPROFIL", "vordrucke/kurzprofil.pdf", "beispiele/kurzprofil.pdf");
}

void TForm1::home_link3Click(ui::Control& Sender)
{
    VordruckOderBeispiel(*this, Sender, "DETAILPROFIL", "vordrucke/detailprofil.pdf", "beispiele/detailprofil.pdf");
}

void TForm1::home_link4Click(ui::Control& Sender)
{
    VordruckOderBeispiel(*this, Sender, "Beispiel", "beispiele/beispiel.pdf", "beispiele/massnahmen.pdf");
}

void TForm1::home_link5Click(ui::Control& Sender)
{
    (void)Sender;
    DateiOeffnen(*this, QStringLiteral("vordrucke/kurzversion.pdf"));
}

void TForm1::home_link6Click(ui::Control& Sender)
{
    (void)Sender;
    MailOeffnen(*this, Einstellungen::Kontaktadresse);
}

void TForm1::home_link7Click(ui::Control& Sender)
{
    (void)Sender;
    MailOeffnen(*this, Einstellungen::Teamadresse);
}

void TForm1::profil_massnahmen_linkClick(ui::Control& Sender)
{
    (void)Sender;
    DateiOeffnen(*this, QStringLiteral("vordrucke/massnahmen.doc"));
}

// A notch of 120 moves the page by 24 pixels, up for a positive delta; the
// scroll bar keeps the position within its range. Nothing else scrolls.
void TForm1::ablaufMouseWheel(ui::Control& Sender, int WheelDelta, bool& Handled)
{
    (void)Sender;
    FormMouseWheel(WheelDelta, Handled);
}

void TForm1::FormMouseWheel(int WheelDelta, bool& Handled)
{
    const int schritt = static_cast<int>(std::lround(WheelDelta / 5.0));
    Form().setScrollPosition(Form().ScrollPosition() - schritt);
    Handled = true;
}
