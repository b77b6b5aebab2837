#include "catalogue/eingabefelder.h"

#include "app/tform1.h"
#include "ui/textgrenze.h"

namespace {

// Each field with the control whose caption stands beside it on the page and,
// for a field inside a group, the group's heading.
struct Feld {
    const char* feld;
    const char* beschriftung;
    const char* gruppe = nullptr;
};
const Feld Felder[] = {
    {"verzeichnis_datei_edit", "verzeichnis_datei_label"},
    {"taetigkeit_taetigkeit_edit", "taetigkeit_taetigkeit_label"},
    {"taetigkeit_anzahl_edit", "taetigkeit_anzahl_label"},
    {"taetigkeit_unternehmen_memo", "taetigkeit_unternehmen_label"},
    {"taetigkeit_beschaeftigte_edit", "taetigkeit_beschaeftigte_label"},
    {"taetigkeit_betriebsbereich_edit", "taetigkeit_betriebsbereich_label"},
    {"taetigkeit_ansprechpartner_edit", "taetigkeit_ansprechpartner_label"},
    {"taetigkeit_unfall_edit", "taetigkeit_unfall_label"},
    {"taetigkeit_qualifikation_sonstige_memo", "taetigkeit_qualifikation_sonstige_label"},
    {"taetigkeit_kenntnisse_memo", "taetigkeit_kenntnisse_label"},
    {"taetigkeit_arbeitsaufgaben_memo", "taetigkeit_arbeitsaufgaben_label"},
    {"taetigkeit_arbeitsplatz_memo", "taetigkeit_arbeitsplatz_label"},
    {"taetigkeit_arbeitsmittel_memo", "taetigkeit_arbeitsmittel_label"},
    {"taetigkeit_arbeitszeit_vollzeit_edit", "taetigkeit_arbeitszeit_vollzeit_radio", "taetigkeit_arbeitszeit_label"},
    {"taetigkeit_arbeitszeit_teilzeit_edit", "taetigkeit_arbeitszeit_teilzeit_radio", "taetigkeit_arbeitszeit_label"},
    {"taetigkeit_arbeitszeit_stunden_edit", "taetigkeit_arbeitszeit_stunden_label", "taetigkeit_arbeitszeit_label"},
    {"taetigkeit_arbeitszeit_gleitzeit_edit", "taetigkeit_arbeitszeit_gleitzeit_check", "taetigkeit_arbeitszeit_label"},
    {"taetigkeit_arbeitszeit_kernzeit_edit", "taetigkeit_arbeitszeit_kernzeit_label", "taetigkeit_arbeitszeit_label"},
    {"taetigkeit_arbeitszeit_sonstige_edit", "taetigkeit_arbeitszeit_sonstige_label"},
    {"taetigkeit_schichtarbeit_sonstige_edit", "taetigkeit_schichtarbeit_sonstige_label"},
    // The person count stands beside the option of the shared workplace; its
    // own label is never shown.
    {"taetigkeit_einzelarbeitsplatz_anzahl_edit", "taetigkeit_einzelarbeitsplatz_gemeinschaft_radio",
     "taetigkeit_einzelarbeitsplatz_label"},
    {"taetigkeit_weiteres_memo", "taetigkeit_weiteres_label"},
    {"taetigkeit_datum_edit", "taetigkeit_datum_label"},
    {"taetigkeit_bearbeiter_edit", "taetigkeit_bearbeiter_label"},
};

// A caption as a name in running text: on one line, without a closing colon,
// in quotes; empty when the caption shows nothing.
QString inAnfuehrung(QString caption)
{
    caption.replace(QLatin1Char('\r'), QLatin1Char(' '));
    caption.replace(QLatin1Char('\n'), QLatin1Char(' '));
    caption = caption.simplified();
    if (caption.endsWith(QLatin1Char(':')))
        caption = caption.chopped(1).trimmed();
    return caption.isEmpty() ? QString() : QStringLiteral("„") + caption + QStringLiteral("“");
}

QString verbunden(const QStringList& teile, const QString& trenner)
{
    QStringList da;
    for (const QString& t : teile)
        if (!t.isEmpty())
            da << t;
    return da.join(trenner);
}

QString feldBezeichnung(const TForm1& f, const Feld& feld)
{
    const QString gruppe =
        feld.gruppe ? inAnfuehrung(f.C(QString::fromLatin1(feld.gruppe)).Caption()) : QString();
    return verbunden({inAnfuehrung(f.C(QString::fromLatin1(feld.beschriftung)).Caption()), gruppe},
                 QStringLiteral(" unter "));
}

// The remark belongs to the question or detail feature on screen, which the
// question bar, the detail bar and the section heading show.
QString bemerkungBezeichnung(const TForm1& f)
{
    const QString bemerkungen = inAnfuehrung(f.C(QStringLiteral("antwort_bemerkungen")).Caption());
    const int frage = f.MarkierteFrage();
    if (f.SichtbarerSchritt(6) < 3 || frage == 0)
        return bemerkungen;
    QString text = bemerkungen + QStringLiteral(" zu Frage %1").arg(frage);
    if (const int detail = f.MarkiertesDetail(); detail > 0)
        text += QStringLiteral(", Detailfrage %1,").arg(detail);
    const QString abschnitt = inAnfuehrung(f.C(QStringLiteral("bereich")).Caption());
    if (!abschnitt.isEmpty())
        text += QStringLiteral(" im Abschnitt ") + abschnitt;
    else if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text;
}

}  // namespace

void EingabefelderEinrichten(TForm1& form)
{
    for (const Feld& feld : Felder)
        form.C(QString::fromLatin1(feld.feld)).setBezeichnung([&form, feld] { return feldBezeichnung(form, feld); });

    ui::Memo& bemerkung = form.M(QStringLiteral("antwort_bemerkungen_memo"));
    bemerkung.setBezeichnung([&form] { return bemerkungBezeichnung(form); });
    // The store writes each line break of a remark as "; ", two characters
    // where the memo counts one, and loading keeps them: a remark the memo
    // took whole comes back up to twice as long.
    bemerkung.setLadegrenze(2 * ui::MaximaleTextlaenge);
}
