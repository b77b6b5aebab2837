#pragma once
// The main window and the whole logic of the program: every event handler and
// operation is a method of TForm1. The view state lives in the controls; the
// program-wide data (records, catalogue, link list) are members, since there is
// exactly one window. Handler definitions sit in the folder of the subsystem
// they belong to (data/form_*.cpp, pages/, navigation/, documents/*/form_*.cpp).

#include "catalogue/fragenkatalog.h"
#include "data/formtexte.h"
#include "data/taetigkeitsprofil.h"
#include "ui/dateidialog.h"
#include "ui/dialoge.h"
#include "ui/einmaljeaktion.h"
#include "ui/formular.h"
#include "ui/oeffner.h"
#include "ui/steuerelemente.h"
#include "ui/zufall.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class TForm1 {
public:
    // What the window needs from outside: the boxes and dialogs, the default
    // handler for links and documents, the random draw, and the program's own
    // folder (for "languages/").
    struct Umgebung {
        ui::Dialoge& dialoge;
        ui::Oeffner& oeffner;
        ui::Zufall zufall;
        QString programmordner;
    };

    // Builds every control from the form description, binds the handlers and
    // runs FormCreate. Throws std::logic_error when the form description and
    // the handlers do not fit together (a start-up error).
    explicit TForm1(Umgebung umgebung);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // ---- The window and its controls -------------------------------------
    ui::Formular& Form() { return *m_form; }
    const ui::Formular& Form() const { return *m_form; }
    ui::Dialoge& Dialoge() { return m_umgebung.dialoge; }
    ui::Oeffner& Oeffner() { return m_umgebung.oeffner; }

    // Lookup by name, ignoring case; a missing name is a logic error.
    ui::Control& C(const QString& name) const { return m_form->finden(name); }
    ui::Label& L(const QString& name) const { return m_form->als<ui::Label>(name); }
    ui::Panel& P(const QString& name) const { return m_form->als<ui::Panel>(name); }
    ui::Edit& E(const QString& name) const { return m_form->als<ui::Edit>(name); }
    ui::Memo& M(const QString& name) const { return m_form->als<ui::Memo>(name); }
    ui::CheckBox& CB(const QString& name) const { return m_form->als<ui::CheckBox>(name); }
    ui::RadioButton& RB(const QString& name) const { return m_form->als<ui::RadioButton>(name); }
    ui::ComboBox& CO(const QString& name) const { return m_form->als<ui::ComboBox>(name); }
    ui::ListBox& LB(const QString& name) const { return m_form->als<ui::ListBox>(name); }
    ui::Knopf& K(const QString& name) const { return m_form->als<ui::Knopf>(name); }
    ui::SaveDialog& SaveDialog(const QString& name) const { return m_form->als<ui::SaveDialog>(name); }
    ui::OpenDialog& OpenDialog(const QString& name) const { return m_form->als<ui::OpenDialog>(name); }

    // ---- Program-wide data -----------------------------------------------
    Taetigkeitsliste Taetigkeiten;
    Taetigkeitsliste GespeicherteTaetigkeiten;
    ::Fragenkatalog Fragenkatalog;
    QString Versionstext;
    QStringList Verweisliste;
    bool SpeichernFreigabe = true;

    // The current activity: the selected entry of the activity list, or -1
    // when the selection is not valid.
    int AktuelleTaetigkeit() const;
    // The open data file's name as shown in verzeichnis_datei_edit ("" = none).
    QString Datendateiname() const;
    // Captions and choice lists for the documents.
    Formtexte FormtexteLesen() const;

    // ---- Window events ---------------------------------------------------
    void FormCreate();
    void FormActivate();
    void FormResize();
    void FormCloseQuery(bool& CanClose);

    // ---- Activity data and files -----------------------------------------
    void DatenSpeichern();
    void DatenLaden(ui::Control& Sender);
    // Autosave; with the sender ablauf11 ("Datei speichern") it writes the data
    // file. Returns false when a write failed (the error has been shown).
    bool DateiSpeichern(ui::Control& Sender);
    void verzeichnis_datei_auswahlClick(ui::Control& Sender);
    void verzeichnis_datei_auswahl1Click(ui::Control& Sender);
    void verzeichnis_datei_auswahl2Click(ui::Control& Sender);
    void verzeichnis_auswahl_neuClick(ui::Control& Sender);
    void verzeichnis_auswahl_bearbeitenClick(ui::Control& Sender);
    void verzeichnis_auswahl_loeschenClick(ui::Control& Sender);
    void verzeichnis_auswahl_listboxClick(ui::Control& Sender);
    void weiterefragen_neuClick(ui::Control& Sender);
    void weiterefragen_bearbeitenClick(ui::Control& Sender);
    void weiterefragen_loeschenClick(ui::Control& Sender);
    void weiterefragen_weiterClick(ui::Control& Sender);

    // ---- Page display and layout -----------------------------------------
    // Layoutbreite: the client width capped at 1200; Inhaltsbreite: the width
    // of the content column between step column and hint panel.
    int Layoutbreite() const;
    int Inhaltsbreite() const;
    // The page blocks FormResize chooses from.
    void SeiteDatei();
    void SeiteBeschreibung();
    void SeiteFrage();
    void SeiteMerkmale();
    void SeiteProfil();
    void SeiteAllgemeines();
    void SeiteVorgehen();
    void SeiteImpressum();

    // ---- Navigation and answering ----------------------------------------
    void ablauf1Click(ui::Control& Sender);
    void ablauf10Click(ui::Control& Sender);
    void ablauf11Click(ui::Control& Sender);
    void menu_label1Click(ui::Control& Sender);
    void menu_label2Click(ui::Control& Sender);
    void menu_label3Click(ui::Control& Sender);
    void menu_label4Click(ui::Control& Sender);
    void menu_label5Click(ui::Control& Sender);
    void menu_label6Click(ui::Control& Sender);
    void frage1Click(ui::Control& Sender);
    void frage2Click(ui::Control& Sender);
    void details_buttonClick(ui::Control& Sender);
    void frage_vorClick(ui::Control& Sender);
    void hinweis_definition2Click(ui::Control& Sender);
    void home_link1Click(ui::Control& Sender);
    void home_link2Click(ui::Control& Sender);
    void home_link3Click(ui::Control& Sender);
    void home_link4Click(ui::Control& Sender);
    void home_link5Click(ui::Control& Sender);
    void home_link6Click(ui::Control& Sender);
    void home_link7Click(ui::Control& Sender);
    void profil_massnahmen_linkClick(ui::Control& Sender);
    void ablaufMouseWheel(ui::Control& Sender, int WheelDelta, bool& Handled);
    // The same scrolling over the window's own parts (header images, menu
    // labels, the blank client area, the scroll bar).
    void FormMouseWheel(int WheelDelta, bool& Handled);

    // ---- Documents -------------------------------------------------------
    void profil_kurzversion_buttonClick(ui::Control& Sender);
    void profil_detailversion_buttonClick(ui::Control& Sender);
    void profil_datenexport_buttonClick(ui::Control& Sender);

    // ---- Members added by the subsystems ---------------------------------
    // (Each subsystem adds the helpers it needs below its own heading.)

    // navigation:
    // The view state as the walk reads it back: the last visible step arrow
    // among 1..bis (0 when none), the question number with Tag 1 (0 when none)
    // and the detail number with Tag 1 while the detail bar is shown (else 0).
    int SichtbarerSchritt(int bis) const;
    int MarkierteFrage() const;
    int MarkiertesDetail() const;
    // Caption of hint label hinweis_definition<nummer>; texts and headings are
    // re-wrapped to the column, link captions and blanks set plainly.
    void HinweisSetzen(int nummer, const QString& text, bool umbrechen);
    // Run at the end of every layout: each link label of the hint column takes
    // clicks only while it has a caption.
    void HinweisVerweiseAbgleichen();
    // The five-character key of the lexicon page of the open question: step
    // digit (3..6, else 0), question and detail feature as two digits each.
    QString Hilfeschluessel() const;

    // pages:

    // data:
    // Abschnitt, question and detail feature of the page on screen, read the
    // way store and load both read them (ascending scans, the last match wins);
    // clears the question Tags while the question bar is hidden and the detail
    // Tags while the detail bar is hidden.
    struct Ansicht {
        int abschnitt = 0;
        int frage = 0;
        int detail = 0;
    };
    Ansicht AnsichtLesen();
    // The page as it was last filled from the records: the records then, and
    // what the store would have made of them at once. A store that makes just
    // that of the same records finds nothing the user changed (DatenSpeichern).
    struct Ladestand {
        Taetigkeitsliste taetigkeiten;
        Taetigkeitsliste gespeichert;
    };
    std::optional<Ladestand> GeladeneSeite;
    // Notes the page on screen as filled from the records; run last by the
    // load and by the selection of an activity. Notes nothing while a list on
    // screen differs from the records (ListenWieGespeichert).
    void SeiteGeladen();
    // True when the activity list shows the names of the records and the
    // feature list the features of the current one, as the selection fills it.
    bool ListenWieGespeichert() const;

private:
    void bindeHandler();

    // DateiSpeichern's errors, each once per user action.
    ui::EinmalJeAktion m_dateifehler;

    Umgebung m_umgebung;
    std::unique_ptr<ui::Formular> m_form;
};

// The one main window, set while it exists.
extern TForm1* Form1;
