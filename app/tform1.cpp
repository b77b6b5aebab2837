/*
 * Builds the main window from its form description and links the handler names found there to
 * methods of TForm1. The constructor sets Form1, binds the handlers and only then runs FormCreate,
 * which therefore finds the controls in place. Click handlers are resolved through one name table,
 * the wheel handler by a direct comparison, and the window's own events are bound as fixed
 * lambdas. The reading methods keep no copy of the view state: they fetch the selection, the file
 * name and the captions from the controls at every call.
 */
#include "app/tform1.h"

#include "app/formbeschreibung.h"

#include <QHash>

#include <span>
#include <stdexcept>

TForm1* Form1 = nullptr;

namespace {

using Klick = void (TForm1::*)(ui::Control&);

// Every click handler by the name the form description binds it under.
const QHash<QString, Klick>& klickHandler()
{
    // Built once, on the first call. Names are matched exactly, including case, so a click handler
    // renamed in the form description must be renamed here too.
    static const QHash<QString, Klick> tabelle = {
        {"ablauf1Click", &TForm1::ablauf1Click},
        {"ablauf10Click", &TForm1::ablauf10Click},
        {"ablauf11Click", &TForm1::ablauf11Click},
        {"menu_label1Click", &TForm1::menu_label1Click},
        {"menu_label2Click", &TForm1::menu_label2Click},
        {"menu_label3Click", &TForm1::menu_label3Click},
        {"menu_label4Click", &TForm1::menu_label4Click},
        {"menu_label5Click", &TForm1::menu_label5Click},
        {"menu_label6Click", &TForm1::menu_label6Click},
        {"frage1Click", &TForm1::frage1Click},
        {"frage2Click", &TForm1::frage2Click},
        {"details_buttonClick", &TForm1::details_buttonClick},
        {"frage_vorClick", &TForm1::frage_vorClick},
        {"hinweis_definition2Click", &TForm1::hinweis_definition2Click},
        {"home_link1Click", &TForm1::home_link1Click},
        {"home_link2Click", &TForm1::home_link2Click},
        {"home_link3Click", &TForm1::home_link3Click},
        {"home_link4Click", &TForm1::home_link4Click},
        {"home_link5Click", &TForm1::home_link5Click},
        {"home_link6Click", &TForm1::home_link6Click},
        {"home_link7Click", &TForm1::home_link7Click},
        {"profil_massnahmen_linkClick", &TForm1::profil_massnahmen_linkClick},
        {"profil_kurzversion_buttonClick", &TForm1::profil_kurzversion_buttonClick},
        {"profil_detailversion_buttonClick", &TForm1::profil_detailversion_buttonClick},
        {"profil_datenexport_buttonClick", &TForm1::profil_datenexport_buttonClick},
        {"verzeichnis_datei_auswahlClick", &TForm1::verzeichnis_datei_auswahlClick},
        {"verzeichnis_datei_auswahl1Click", &TForm1::verzeichnis_datei_auswahl1Click},
        {"verzeichnis_datei_auswahl2Click", &TForm1::verzeichnis_datei_auswahl2Click},
        {"verzeichnis_auswahl_neuClick", &TForm1::verzeichnis_auswahl_neuClick},
        {"verzeichnis_auswahl_bearbeitenClick", &TForm1::verzeichnis_auswahl_bearbeitenClick},
        {"verzeichnis_auswahl_loeschenClick", &TForm1::verzeichnis_auswahl_loeschenClick},
        {"verzeichnis_auswahl_listboxClick", &TForm1::verzeichnis_auswahl_listboxClick},
        {"weiterefragen_neuClick", &TForm1::weiterefragen_neuClick},
        {"weiterefragen_bearbeitenClick", &TForm1::weiterefragen_bearbeitenClick},
        {"weiterefragen_loeschenClick", &TForm1::weiterefragen_loeschenClick},
        {"weiterefragen_weiterClick", &TForm1::weiterefragen_weiterClick},
    };
    return tabelle;
}

}  // namespace

// Members are initialised in declaration order, so m_umgebung is complete when m_form takes its
// dialoge; the two must keep that order in the class.
TForm1::TForm1(Umgebung umgebung)
    : m_umgebung(std::move(umgebung)), m_form(std::make_unique<ui::Formular>(m_umgebung.dialoge))
{
    Form1 = this;
    bindeHandler();
    m_form->setCaption(QString::fromUtf8(FensterTitel));
    FormCreate();
}

TForm1::~TForm1()
{
    // Another instance may have taken over the pointer; only the window it names clears it.
    if (Form1 == this)
        Form1 = nullptr;
}

// The lambdas capture this, which stays valid because the class can be neither copied nor moved
// and owns the form that receives them.
void TForm1::bindeHandler()
{
    ui::HandlerResolver resolver;
    resolver.click = [this](const QString& name) -> ui::ClickHandler {
        const auto it = klickHandler().constFind(name);
        if (it == klickHandler().constEnd())
            return {};
        // The method pointer is captured by value, so a click needs no further table lookup.
        const Klick methode = it.value();
        return [this, methode](ui::Control& sender) { (this->*methode)(sender); };
    };
    resolver.wheel = [this](const QString& name) -> ui::WheelHandler {
        if (name != QLatin1String("ablaufMouseWheel"))
            return {};
        return [this](ui::Control& sender, int delta, bool& handled) { ablaufMouseWheel(sender, delta, handled); };
    };
    m_form->aufbauen(std::span<const ui::Steuerelement>(Formbeschreibung, FormbeschreibungAnzahl), resolver);

    // Connected only after aufbauen, so a resize while the controls are being built does not reach
    // FormResize.
    m_form->setOnResize([this] { FormResize(); });
    m_form->setOnActivate([this] { FormActivate(); });
    m_form->setOnCloseQuery([this](bool& canClose) { FormCloseQuery(canClose); });
    m_form->setOnMouseWheel([this](int delta, bool& handled) { FormMouseWheel(delta, handled); });
}

int TForm1::AktuelleTaetigkeit() const
{
    const ui::ListBox& liste = LB(QStringLiteral("verzeichnis_auswahl_listbox"));
    const int i = liste.ItemIndex();
    // The index must fit both the list box and the records: with three entries shown but two
    // records, index 2 gives -1.
    return i >= 0 && i < liste.ItemCount() && i < Taetigkeiten.size() ? i : -1;
}

QString TForm1::Datendateiname() const
{
    return E(QStringLiteral("verzeichnis_datei_edit")).Text();
}

Formtexte TForm1::FormtexteLesen() const
{
    Formtexte texte;
    for (const auto& k : m_form->komponenten()) {
        const auto* control = dynamic_cast<const ui::Control*>(k.get());
        if (!control)
            continue;
        // Keys are lower case, so readers of the texts must look them up in lower case.
        const QString name = control->Name().toLower();
        // A combo box contributes its choices only, not its caption.
        if (const auto* combo = dynamic_cast<const ui::ComboBox*>(control))
            texte.auswahllisten.insert(name, combo->Items());
        else
            texte.beschriftungen.insert(name, control->Caption());
    }
    return texte;
}
