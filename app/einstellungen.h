#pragma once
// The build's settings: links, mail addresses and the footer notice of the
// profiles. Header-only, so that the windowless documents can use them too.
// Every name, address and link here is fictional.

namespace Einstellungen {

// Entry 1 of the link list: opened by the menu entry "Version".
inline constexpr const char* VersionLink = "https://www.example.org/quendra/kontakt";
// Entry 2 of the link list: opened by "Feedback" and the feedback question.
inline constexpr const char* FeedbackLink = "https://www.example.org/quendra/kontakt";

// Footer of every profile page; the leading sign is written as \'a9 in RTF.
inline constexpr const char* Fusszeile = "\u00A9 Arbeitskreis Quendra, Musterstadt 2018";

// The publishing initiative. Its web address is shown as a link in the hint
// column of the page "Allgemeines" (Webadresstext) and opens Webadresse.
inline constexpr const char* Initiative = "Initiative Ovunet \u2013 Verbund f\u00FCr Arbeit und Gesundheit";
inline constexpr const char* InitiativeKurz = "Die Ovunet";
inline constexpr const char* Webadresstext = "www.example.org/ovunet";
inline constexpr const char* Webadresse = "https://www.example.org/ovunet";
inline constexpr const char* Initiativeadresse = "info@example.org";

// The hint column of the page "Allgemeines": a line end, then what the
// initiative does and which organisations it joins.
inline constexpr const char* HinweisAllgemeines =
    "\r\n"
    "Die Ovunet bringt Fachleute aus Pr\u00E4vention, Arbeitsmedizin und Forschung zusammen, "
    "um Gef\u00E4hrdungen bei der Arbeit fr\u00FCh zu erkennen und Besch\u00E4ftigte mit "
    "ver\u00E4nderter Leistungsf\u00E4higkeit passend einzusetzen. Sie entwickelt dazu "
    "Werkzeuge wie Quendra und stellt sie frei zur Verf\u00FCgung.\r\n"
    "\r\n"
    "Getragen wird sie vom Arbeitskreis Quendra, dem Institut f\u00FCr Arbeitsanalyse "
    "Musterstadt, dem Quendra Netzwerk und der Fachstelle Arbeitsschutz Musterland.";

// Contacts on the page "Allgemeines".
inline constexpr const char* Kontaktperson = "Max Mustermann";
inline constexpr const char* Kontaktadresse = "max.mustermann@example.org";
inline constexpr const char* Teamadresse = "quendra-team@example.org";

// The member organisations of the initiative, as in the imprint (the order
// of the four logos).
struct Organisation {
    const char* name;
    const char* kurzname;
    const char* anschrift;
};
inline constexpr Organisation Mitglieder[] = {
    {"Arbeitskreis Quendra", "AKQ", "Musterstra\u00DFe 1, 12345 Musterstadt"},
    {"Institut f\u00FCr Arbeitsanalyse Musterstadt", "IAM", "Beispielweg 2, 12345 Musterstadt"},
    {"Quendra Netzwerk", "QN", "Musterallee 3, 23456 Beispielstadt"},
    {"Fachstelle Arbeitsschutz Musterland", "FAM", "Musterplatz 4, 34567 Musterhausen"},
};

// The report, its authors and those who helped with the detail version.
inline constexpr const char* Autoren = "Max Mustermann, Erika Musterfrau, Jan Beispiel";
struct Mitwirkende {
    const char* namen;
    const char* institution;
};
inline constexpr Mitwirkende Mitwirkung[] = {
    {"Anna Beispiel, Paul Muster", "Arbeitskreis Quendra"},
    {"Dr. Lena Musterfrau, Tom Beispielmann", "Institut f\u00FCr Arbeitsanalyse Musterstadt"},
    {"Karl Muster", "Quendra Netzwerk"},
    {"Dr. Eva Beispiel, Moritz Mustermann", "Fachstelle Arbeitsschutz Musterland"},
};
inline constexpr const char* IssnDruck = "ISSN 0000-0000 (Druckausgabe)";
inline constexpr const char* IssnOnline = "ISSN 0000-0019 (Online-Ausgabe)";

}  // namespace Einstellungen
