// DatenSpeichern: the page on screen into the current activity record. What
// the store writes counts as a change only when the user changed the page
// since it was filled from the records (SeiteGeladen).

#include "app/tform1.h"
#include "data/datenstring.h"
#include "data/wiederherstellung.h"

#include <utility>

namespace {

QString nummer(int n) { return QString::number(n); }

QString antwortTag(int q, int s) { return QStringLiteral("Antwort Frage %1 Unterfrage %2").arg(q).arg(s); }
QString bemerkungTag(int q, int s) { return QStringLiteral("Bemerkung Frage %1 Unterfrage %2").arg(q).arg(s); }
QString intensitaetTag(int q, int s) { return QStringLiteral("Intensitaet Frage %1 Unterfrage %2").arg(q).arg(s); }
QString auswahlTag(int q, int k) { return QStringLiteral("Auswahl Frage %1 Punkt %2").arg(q).arg(k); }

// Writes into one record string, the way every store does it.
struct Schreiber {
    QByteArray& d;
    void operator()(const QString& tag, const QString& wert) { d = DatenInStringText(d, tag, wert); }
    QString lesen(const QString& tag) const { return DatenAusStringText(d, tag); }
};

QString janein(bool an) { return an ? QStringLiteral("ja") : QStringLiteral("nein"); }

// A detail feature that is no longer ticked loses its answer, remark and rating.
void merkmalZuruecksetzen(Schreiber& w, int q, int k)
{
    w(auswahlTag(q, k), QStringLiteral("nein"));
    w(antwortTag(q, k), QStringLiteral("nicht eingestuft"));
    w(bemerkungTag(q, k), QString());
    w(intensitaetTag(q, k), QStringLiteral("0"));
}

void dateiseiteSpeichern(TForm1& f, Taetigkeitsliste& ziel, int aktuell)
{
    const ui::ListBox& liste = f.LB(QStringLiteral("verzeichnis_auswahl_listbox"));
    Schreiber w5{ziel[aktuell][5]};
    w5(QStringLiteral("Profilanzahl"), nummer(liste.ItemCount() - 1));
    const int n = w5.lesen(QStringLiteral("Profilanzahl")).toInt();
    for (int i = 0; i <= n && i < ziel.size(); ++i) {
        Schreiber w0{ziel[i][0]};
        w0(QStringLiteral("Tätigkeit"), liste.Item(i));
    }
}

void beschreibung1Speichern(TForm1& f, Schreiber& w)
{
    w(QStringLiteral("Tätigkeit"), f.E(QStringLiteral("taetigkeit_taetigkeit_edit")).Text());
    w(QStringLiteral("Anzahl"), f.E(QStringLiteral("taetigkeit_anzahl_edit")).Text());
    w(QStringLiteral("Berufsbereich"), nummer(f.CO(QStringLiteral("taetigkeit_berufsbereich_combo")).ItemIndex()));
    w(QStringLiteral("Unternehmen"), f.M(QStringLiteral("taetigkeit_unternehmen_memo")).Text());
    w(QStringLiteral("Beschäftigte"), f.E(QStringLiteral("taetigkeit_beschaeftigte_edit")).Text());
    w(QStringLiteral("Betriebsbereich"), f.E(QStringLiteral("taetigkeit_betriebsbereich_edit")).Text());
    w(QStringLiteral("Ansprechpartner"), f.E(QStringLiteral("taetigkeit_ansprechpartner_edit")).Text());
    w(QStringLiteral("Branche"), nummer(f.CO(QStringLiteral("taetigkeit_branche_combo")).ItemIndex()));
    w(QStringLiteral("Unfall"), f.E(QStringLiteral("taetigkeit_unfall_edit")).Text());
}

void beschreibung2Speichern(TForm1& f, Schreiber& w)
{
    auto text = [&f](const char* name) { return f.C(QString::fromLatin1(name)).Caption(); };
    auto an = [&f](const char* name) { return f.RB(QString::fromLatin1(name)).Checked(); };
    auto haken = [&f](const char* name) { return janein(f.CB(QString::fromLatin1(name)).Checked()); };

    w(QStringLiteral("Qualifikation"), nummer(f.CO(QStringLiteral("taetigkeit_qualifikation_combo")).ItemIndex()));
    w(QStringLiteral("Qualifikation-Sonstige"), text("taetigkeit_qualifikation_sonstige_memo"));
    w(QStringLiteral("Kenntnisse"), text("taetigkeit_kenntnisse_memo"));
    w(QStringLiteral("Arbeitsaufgaben"), text("taetigkeit_arbeitsaufgaben_memo"));
    w(QStringLiteral("Arbeitsplatz"), text("taetigkeit_arbeitsplatz_memo"));
    w(QStringLiteral("Arbeitsmittel"), text("taetigkeit_arbeitsmittel_memo"));
    // An option group with its hidden "no choice" option checked writes nothing.
    if (an("taetigkeit_arbeitszeit_vollzeit_radio"))
        w(QStringLiteral("Voll-/Teilzeit"), QStringLiteral("Vollzeit"));
    if (an("taetigkeit_arbeitszeit_teilzeit_radio"))
        w(QStringLiteral("Voll-/Teilzeit"), QStringLiteral("Teilzeit"));
    w(QStringLiteral("Vollzeit-Zeiten"), text("taetigkeit_arbeitszeit_vollzeit_edit"));
    w(QStringLiteral("Teilzeit-Zeiten"), text("taetigkeit_arbeitszeit_teilzeit_edit"));
    w(QStringLiteral("Stunden/Woche"), text("taetigkeit_arbeitszeit_stunden_edit"));
    w(QStringLiteral("Gleitzeit"), haken("taetigkeit_arbeitszeit_gleitzeit_check"));
    w(QStringLiteral("Gleitzeit-Zeiten"), text("taetigkeit_arbeitszeit_gleitzeit_edit"));
    w(QStringLiteral("Kernzeit-Zeiten"), text("taetigkeit_arbeitszeit_kernzeit_edit"));
    w(QStringLiteral("Flexibel"), haken("taetigkeit_arbeitszeit_flexibel_check"));
    w(QStringLiteral("Unregelmäßig"), haken("taetigkeit_arbeitszeit_unregelmaessig_check"));
    w(QStringLiteral("Samstag"), haken("taetigkeit_arbeitszeit_samstag_check"));
    w(QStringLiteral("Sonntag"), haken("taetigkeit_arbeitszeit_sonntag_check"));
    w(QStringLiteral("Bereitschaft"), haken("taetigkeit_arbeitszeit_bereitschaft_check"));
    w(QStringLiteral("Arbeitszeit-Sonstige"), text("taetigkeit_arbeitszeit_sonstige_edit"));
    if (an("taetigkeit_schichtarbeit_ja_radio"))
        w(QStringLiteral("Schichtarbeit"), QStringLiteral("ja"));
    if (an("taetigkeit_schichtarbeit_nein_radio"))
        w(QStringLiteral("Schichtarbeit"), QStringLiteral("nein"));
    w(QStringLiteral("Schichtsystem"),
      nummer(f.CO(QStringLiteral("taetigkeit_schichtarbeit_schichtsystem_combo")).ItemIndex()));
    w(QStringLiteral("Schichtarbeit-Sonstige"), text("taetigkeit_schichtarbeit_sonstige_edit"));
    if (an("taetigkeit_einzelarbeitsplatz_einzelarbeitsplatz_radio"))
        w(QStringLiteral("Einzel-/Gemeinschaftsarbeitsplatz"), QStringLiteral("Einzelarbeitsplatz"));
    if (an("taetigkeit_einzelarbeitsplatz_gemeinschaft_radio"))
        w(QStringLiteral("Einzel-/Gemeinschaftsarbeitsplatz"), QStringLiteral("Gemeinschaftsarbeitsplatz"));
    w(QStringLiteral("Anzahl Personen"), text("taetigkeit_einzelarbeitsplatz_anzahl_edit"));
    w(QStringLiteral("Weiteres"), text("taetigkeit_weiteres_memo"));
    w(QStringLiteral("Datum"), text("taetigkeit_datum_edit"));
    w(QStringLiteral("Bearbeiter"), text("taetigkeit_bearbeiter_edit"));
}

void frageSpeichern(TForm1& f, Schreiber& w, int q, int s)
{
    if (f.P(QStringLiteral("antwort_panel")).Visible()) {
        if (f.RB(QStringLiteral("RadioButton1")).Checked())
            w(antwortTag(q, s), QStringLiteral("ja"));
        if (f.RB(QStringLiteral("RadioButton2")).Checked()) {
            // "nein" on a main question withdraws every feature ticked so far.
            if (s == 0) {
                for (int k = 1; k <= 12; ++k)
                    if (w.lesen(auswahlTag(q, k)) == QLatin1String("ja"))
                        merkmalZuruecksetzen(w, q, k);
            }
            w(antwortTag(q, s), QStringLiteral("nein"));
        }
        if (f.RB(QStringLiteral("RadioButton3")).Checked())
            w(antwortTag(q, s), QStringLiteral("möglich"));
        if (f.RB(QStringLiteral("RadioButton4")).Checked())
            w(antwortTag(q, s), QStringLiteral("nicht eingestuft"));
        QString bemerkung = f.M(QStringLiteral("antwort_bemerkungen_memo")).Text();
        bemerkung.replace(QLatin1String("\r\n"), QLatin1String("; "));
        w(bemerkungTag(q, s), bemerkung);
    }

    // The intensity is stored on every question page: "1" while the scale is hidden.
    if (f.P(QStringLiteral("int_panel")).Visible()) {
        for (int i = 0; i <= 4; ++i)
            if (f.RB(QStringLiteral("int%1").arg(i)).Checked())
                w(intensitaetTag(q, s), nummer(i));
    } else {
        w(intensitaetTag(q, s), QStringLiteral("1"));
    }

    if (f.P(QStringLiteral("details_panel")).Visible()) {
        for (int k = 1; k <= 12; ++k) {
            const ui::CheckBox& box = f.CB(QStringLiteral("detail_check%1").arg(k));
            if (!box.Visible())
                continue;
            if (box.Checked())
                w(auswahlTag(q, k), QStringLiteral("ja"));
            else
                merkmalZuruecksetzen(w, q, k);
        }
    }
}

void merkmaleSpeichern(TForm1& f, Schreiber& w)
{
    const ui::ListBox& liste = f.LB(QStringLiteral("weiterefragen_listbox"));
    w(QStringLiteral("Zusatzfragenanzahl"), nummer(liste.ItemCount() - 1));
    for (int k = 0; k < liste.ItemCount(); ++k)
        w(QStringLiteral("Zusatzfrage %1").arg(k), liste.Item(k));
}

// The store proper, into `ziel`: the working records, or a copy of them when
// SeiteGeladen notes what the store would make of a page just loaded.
void seiteSpeichern(TForm1& f, Taetigkeitsliste& ziel, int aktuell)
{
    const TForm1::Ansicht a = f.AnsichtLesen();
    if (a.abschnitt == -1)
        dateiseiteSpeichern(f, ziel, aktuell);

    Schreiber beschreibung{ziel[aktuell][0]};
    if (f.P(QStringLiteral("taetigkeit_panel")).Visible())
        beschreibung1Speichern(f, beschreibung);
    if (f.P(QStringLiteral("taetigkeit_panel2")).Visible())
        beschreibung2Speichern(f, beschreibung);

    // Only the four sections and the user-specific part own a record string of
    // their own; step 8 (passed through on the way to 9), the profiles and the
    // menu pages store nothing but a visible description page.
    if (a.abschnitt >= 1 && a.abschnitt <= 4) {
        Schreiber w{ziel[aktuell][a.abschnitt]};
        frageSpeichern(f, w, a.frage, a.detail);
    } else if (a.abschnitt == 5) {
        Schreiber w{ziel[aktuell][5]};
        merkmaleSpeichern(f, w);
    }
}

}  // namespace

TForm1::Ansicht TForm1::AnsichtLesen()
{
    Ansicht a;
    // Step n is Abschnitt n - 2: the file page -1, the sections 1 to 4, the
    // user-specific part 5.
    if (const int schritt = SichtbarerSchritt(10); schritt > 0)
        a.abschnitt = schritt - 2;

    const bool frageleiste = P(QStringLiteral("fragen_panel")).Visible();
    for (int i = 1; i <= 11; ++i) {
        ui::Control& nummer = C(QStringLiteral("frage%1").arg(i));
        if (!frageleiste)
            nummer.setTag(0);
        if (nummer.Tag() == 1)
            a.frage = i;
    }
    const bool detailleiste = P(QStringLiteral("fragen_panel2")).Visible();
    for (int i = 1; i <= 12; ++i) {
        ui::Control& nummer = C(QStringLiteral("frage_2_%1").arg(i));
        if (!detailleiste)
            nummer.setTag(0);
        if (nummer.Tag() == 1)
            a.detail = i;
    }
    return a;
}

void TForm1::DatenSpeichern()
{
    if (!SpeichernFreigabe) {
        SpeichernFreigabe = true;
        return;
    }
    const int aktuell = AktuelleTaetigkeit();
    if (aktuell < 0) {
        SpeichernFreigabe = true;
        return;
    }

    const Taetigkeitsliste vorher = Taetigkeiten;
    seiteSpeichern(*this, Taetigkeiten, aktuell);
    // A page stored just as it was loaded holds no change of the user's: the
    // tags the store adds to a page never stored before, the values it writes
    // in its own form and "Profilanzahl" are then no unsaved change either.
    if (GeladeneSeite && vorher == GeladeneSeite->taetigkeiten && Taetigkeiten == GeladeneSeite->gespeichert)
        OhneAenderungUebernehmen(vorher, Taetigkeiten, GespeicherteTaetigkeiten);
}

void TForm1::SeiteGeladen()
{
    const int aktuell = AktuelleTaetigkeit();
    if (aktuell < 0 || !ListenWieGespeichert()) {
        GeladeneSeite.reset();
        return;
    }
    Ladestand stand{Taetigkeiten, Taetigkeiten};
    seiteSpeichern(*this, stand.gespeichert, aktuell);
    GeladeneSeite = std::move(stand);
}
