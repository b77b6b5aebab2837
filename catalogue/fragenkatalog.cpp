/*
 * Turns the JSON section texts compiled into the program into the line lists of the question
 * catalogue, and builds the user-defined entry from a feature list. FragenkatalogAufbauen sets the
 * step entries in code, then AbschnittEinlesen loads section after section through
 * AbschnittAufbauen, FrageAufbauen and MerkmalAnhaengen. A line's role is its position, so a line
 * added or dropped in one builder shifts all lines behind it. Damaged text ends in Fehler, whose
 * exception passes uncaught through these functions. The two rebuilds of entry 41 share
 * Benutzerteil and differ in filler texts alone.
 */
#include "catalogue/fragenkatalog.h"

#include <QByteArray>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <stdexcept>
#include <string>

namespace {

// Number of questions each section file holds (section 4: question 10, the
// user-defined part, is built in code).
constexpr int kFragenJeAbschnitt[] = {0, 11, 8, 11, 9};
// Catalogue index of question 1 of each section, minus one.
constexpr int kBasisJeAbschnitt[] = {0, 1, 12, 20, 31};

constexpr int kMaxMerkmale = 12;

[[noreturn]] void Fehler(const QString& wo, const QString& was)
{
    // Both texts go into one arg() call, so a "%2" that happens to stand in `wo` is not replaced
    // by `was`.
    throw std::runtime_error(
        QStringLiteral("Fragenkatalog, %1: %2").arg(wo, was).toStdString());
}

// A missing key yields an undefined value, which is no string either, so one test covers both
// cases. An empty string passes; callers that restrict the content check it themselves.
QString Text(const QJsonObject& objekt, const char* schluessel, const QString& wo)
{
    const QJsonValue wert = objekt.value(QLatin1String(schluessel));
    if (!wert.isString())
        Fehler(wo, QStringLiteral("Schlüssel \"%1\" fehlt oder ist kein Text")
                       .arg(QLatin1String(schluessel)));
    return wert.toString();
}

QJsonObject Objekt(const QJsonValue& wert, const QString& wo)
{
    // Without this test toObject() would turn another type into an empty object, and the error
    // would name a missing key instead.
    if (!wert.isObject())
        Fehler(wo, QStringLiteral("Objekt erwartet"));
    return wert.toObject();
}

// The twelve lines of one detail feature, or (without the definition) the
// eleven lines of the single form from line 3 on.
void MerkmalAnhaengen(Fragenliste& liste, const QJsonObject& m, bool mitDefinition,
                      const QString& wo)
{
    const QString skala = Text(m, "skala", wo);
    // The scale decides how many level texts are required: "Variante 4" has three captions, so
    // `stufen` must hold three texts.
    const int stufenAnzahl = SkalaBeschriftungen(skala).size();
    if (stufenAnzahl == 0)
        Fehler(wo, QStringLiteral("unbekannte Skala \"%1\"").arg(skala));

    const QJsonValue stufenWert = m.value(QLatin1String("stufen"));
    if (!stufenWert.isArray())
        Fehler(wo, QStringLiteral("Schlüssel \"stufen\" fehlt oder ist keine Liste"));
    const QJsonArray stufen = stufenWert.toArray();
    if (stufen.size() != stufenAnzahl)
        Fehler(wo, QStringLiteral("%1 Stufentexte, die Skala \"%2\" hat %3 Stufen")
                       .arg(stufen.size()).arg(skala).arg(stufenAnzahl));

    const QString mehr = Text(m, "mehr", wo);
    if (mehr != QLatin1String("[mehr]") && mehr != QLatin1String(" ") && !mehr.isEmpty())
        Fehler(wo, QStringLiteral("ungültige Mehr-Markierung \"%1\"").arg(mehr));
    const QString bemerkung = Text(m, "bemerkungshinweis", wo);
    if (bemerkung != QLatin1String(" ")
        && !bemerkung.startsWith(QStringLiteral("Unter Bemerkungen können Sie erfassen: ")))
        Fehler(wo, QStringLiteral("Bemerkungshinweis mit falschem Anfang"));
    const QString einstufung = Text(m, "einstufungshinweis", wo);
    if (einstufung != QLatin1String("Hinweise zur Einstufung") && einstufung != QLatin1String(" "))
        Fehler(wo, QStringLiteral("ungültige Markierung der Einstufungshinweise \"%1\"")
                       .arg(einstufung));

    // The order of appending is the line layout: three lines, four level lines, the optional
    // definition, then four more, which makes 12 or 11. If a Text call throws halfway, the partly
    // filled list is discarded with FrageAufbauen's local variable.
    liste << Text(m, "frage", wo) << Text(m, "kurztitel", wo) << skala;
    // Four level lines are written whatever the scale, so that the lines behind them keep their
    // positions. "Variante 3" gives two texts, then two lines with a single space.
    for (int i = 0; i < 4; ++i) {
        if (i < stufenAnzahl) {
            if (!stufen[i].isString())
                Fehler(wo, QStringLiteral("Stufentext %1 ist kein Text").arg(i + 1));
            liste << stufen[i].toString();
        } else {
            liste << QStringLiteral(" ");
        }
    }
    if (mitDefinition)
        liste << Text(m, "definition", wo);
    liste << mehr << Text(m, "abgrenzung", wo) << bemerkung << einstufung;
}

Fragenliste FrageAufbauen(const QJsonObject& frage, const QString& wo)
{
    Fragenliste liste;
    liste << Text(frage, "frage", wo) << Text(frage, "definition", wo);

    const bool einzel = frage.contains(QLatin1String("einzel"));
    const bool detail = frage.contains(QLatin1String("merkmale"));
    // Equal flags mean that both keys are there or neither, which leaves the form undecided.
    if (einzel == detail)
        Fehler(wo, QStringLiteral("genau einer der Schlüssel \"einzel\" und \"merkmale\" erwartet"));

    if (einzel) {
        liste << QStringLiteral("1");
        MerkmalAnhaengen(liste, Objekt(frage.value(QLatin1String("einzel")), wo), false, wo);
        return liste;
    }

    const QJsonValue merkmaleWert = frage.value(QLatin1String("merkmale"));
    if (!merkmaleWert.isArray())
        Fehler(wo, QStringLiteral("Schlüssel \"merkmale\" ist keine Liste"));
    const QJsonArray merkmale = merkmaleWert.toArray();
    if (merkmale.size() < 2 || merkmale.size() > kMaxMerkmale)
        Fehler(wo, QStringLiteral("%1 Merkmale, erlaubt sind 2 bis %2")
                       .arg(merkmale.size()).arg(kMaxMerkmale));
    liste << QString::number(merkmale.size());
    for (qsizetype d = 0; d < merkmale.size(); ++d) {
        const QString merkmalWo = QStringLiteral("%1, Merkmal %2").arg(wo).arg(d + 1);
        MerkmalAnhaengen(liste, Objekt(merkmale[d], merkmalWo), true, merkmalWo);
    }
    return liste;
}

void AbschnittEinlesen(Fragenkatalog& katalog, int abschnitt)
{
    const int basis = kBasisJeAbschnitt[abschnitt];
    const QString datei = QStringLiteral(":/catalogue/texte/abschnitt%1.json").arg(abschnitt);

    // The texts are compiled in: a missing file is a broken build, never a
    // catalogue with blank questions.
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        Fehler(datei, f.errorString());
    // AbschnittAufbauen returns exactly the section's number of entries or throws, so the loop
    // stays within the section's slots. Section 2 has base 12 and eight entries, which go to 13 to
    // 20.
    const QList<Fragenliste> eintraege = AbschnittAufbauen(f.readAll(), abschnitt, datei);
    for (qsizetype i = 0; i < eintraege.size(); ++i)
        katalog[basis + 1 + i] = eintraege[i];
}

Fragenliste Schritteintrag(const QString& frage, const QString& definition)
{
    // The step entries carry the scale name in line 4; all other lines are empty.
    Fragenliste liste{frage, definition, QStringLiteral("1"), QString(),
                      QStringLiteral("Variante 1")};
    while (liste.size() < 14)
        liste << QString();
    return liste;
}

const QString& Anleitung()
{
    static const QString text = QStringLiteral(
        "Wenn Sie weitere Merkmale nach eigenem Ermessen definieren möchten, nutzen Sie bitte "
        "den \"Anwenderspezifischen Teil\" auf der linken Seite.");
    return text;
}

// Filler lines of the two rebuilds of entry 41; they differ only in these.
struct Fuellung {
    QString definitionOhne;   // line 1 without features
    QString hinweisOhne;      // line 10 without features
    QString kurztitelEinzeln; // line 4 with zero or one feature
    QString stufen;           // level, definition and more-marker positions with features
};

// No feature and one feature both give the 14 lines of the single form; n features from two on
// give 3 + 12 * n, so two make 27 lines.
Fragenliste Benutzerteil(const QStringList& merkmale, const Fuellung& f)
{
    const QString leer = QStringLiteral(" ");
    const QString definition =
        QStringLiteral("Anwenderspezifische Anforderung, Belastung oder Gefährdung");
    const QString skala = QStringLiteral("Variante 1");
    Fragenliste liste;

    if (merkmale.isEmpty()) {
        liste << Anleitung() << f.definitionOhne << QStringLiteral("1")
              << QStringLiteral("Weitere Fragen") << f.kurztitelEinzeln << skala;
        for (int i = 0; i < 4; ++i)
            liste << QStringLiteral("  ");
        liste << f.hinweisOhne << leer << leer << leer;
        return liste;
    }

    if (merkmale.size() == 1) {
        liste << merkmale[0] << definition << QStringLiteral("1") << merkmale[0]
              << f.kurztitelEinzeln << skala;
        for (int i = 0; i < 5; ++i)
            liste << f.stufen;
        liste << leer << leer << leer;
        return liste;
    }

    liste << QStringLiteral("Liegen weitere Anforderungen, Belastungen und Gefährdungen vor?")
          << definition << QString::number(merkmale.size());
    for (const QString& m : merkmale) {
        liste << m << m << skala;
        // Here the fifth filler falls on the feature definition; the more marker is the first of
        // the four blanks that follow.
        for (int i = 0; i < 5; ++i)
            liste << f.stufen;
        for (int i = 0; i < 4; ++i)
            liste << leer;
    }
    return liste;
}

} // namespace

int KatalogIndex(int ablaufschritt, int frage)
{
    // Indexed by flow step: steps 3 to 6 are sections 1 to 4, so these values must change together
    // with kBasisJeAbschnitt.
    static constexpr int basis[] = {0, 0, 1, 1, 12, 20, 31};
    if (ablaufschritt < 1 || ablaufschritt > 6)
        return -1;
    if (ablaufschritt <= 2)
        return ablaufschritt - 1;
    // FragenAnzahl counts ten questions for step 6, one more than the section file holds. Question
    // 10 gives 31 + 10 = 41, the user-defined part.
    if (frage < 1 || frage > FragenAnzahl[ablaufschritt])
        return -1;
    return basis[ablaufschritt] + frage;
}

QList<Fragenliste> AbschnittAufbauen(const QByteArray& json, int abschnitt, const QString& quelle)
{
    // This must come first, because `abschnitt` is the index into kFragenJeAbschnitt.
    if (abschnitt < 1 || abschnitt > 4)
        Fehler(quelle, QStringLiteral("Abschnitt %1 gibt es nicht").arg(abschnitt));
    const int anzahl = kFragenJeAbschnitt[abschnitt];

    QJsonParseError parseFehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(json, &parseFehler);
    if (parseFehler.error != QJsonParseError::NoError)
        Fehler(quelle, QStringLiteral("JSON-Fehler bei Zeichen %1: %2")
                           .arg(parseFehler.offset).arg(parseFehler.errorString()));
    if (!dokument.isObject())
        Fehler(quelle, QStringLiteral("Objekt erwartet"));
    const QJsonObject wurzel = dokument.object();
    if (wurzel.value(QLatin1String("abschnitt")).toInt(-1) != abschnitt)
        Fehler(quelle, QStringLiteral("\"abschnitt\" ist nicht %1").arg(abschnitt));
    // toArray() gives an empty array for a missing key or another type, so the count test reports
    // that case as 0 questions.
    const QJsonArray fragen = wurzel.value(QLatin1String("fragen")).toArray();
    if (fragen.size() != anzahl)
        Fehler(quelle, QStringLiteral("%1 Fragen statt %2").arg(fragen.size()).arg(anzahl));

    QList<Fragenliste> eintraege;
    for (int q = 1; q <= anzahl; ++q) {
        const QString wo = QStringLiteral("%1, Frage %2").arg(quelle).arg(q);
        const QJsonObject frage = Objekt(fragen[q - 1], wo);
        // The position in the array decides the catalogue index, so the stored number must agree
        // with it. Two swapped questions stop here instead of landing in each other's entry.
        if (frage.value(QLatin1String("nummer")).toInt(-1) != q)
            Fehler(wo, QStringLiteral("\"nummer\" ist nicht %1").arg(q));
        eintraege << FrageAufbauen(frage, wo);
    }
    return eintraege;
}

Fragenkatalog FragenkatalogAufbauen()
{
    Fragenkatalog katalog;
    katalog[0] = Schritteintrag(QString(), QStringLiteral("Verzeichnis der Tätigkeiten"));
    katalog[1] = Schritteintrag(QStringLiteral("Tätigkeitsbeschreibung"),
                                QStringLiteral("Tätigkeitsbeschreibung"));
    // The sections fill entries 2 to 40, so together with 0, 1 and 41 no entry stays empty.
    for (int abschnitt = 1; abschnitt <= 4; ++abschnitt)
        AbschnittEinlesen(katalog, abschnitt);
    katalog[41] = BenutzerteilVorlage();
    return katalog;
}

Fragenliste BenutzerteilVorlage()
{
    Fragenliste liste{Anleitung(), QStringLiteral(" "), QStringLiteral("1"),
                      QStringLiteral("1. Unterfrage"), QStringLiteral("1. Unterfrage"),
                      QStringLiteral("Variante 1")};
    while (liste.size() < 14)
        liste << QStringLiteral(" ");
    return liste;
}

Fragenliste BenutzerteilNachAuswahl(const QStringList& merkmale)
{
    static const Fuellung f{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                            QStringLiteral(" ")};
    return Benutzerteil(merkmale, f);
}

Fragenliste BenutzerteilNachAenderung(const QStringList& merkmale)
{
    static const Fuellung f{QStringLiteral("Definition"), QStringLiteral("Definition"), QString(),
                            QString()};
    return Benutzerteil(merkmale, f);
}

QStringList SkalaBeschriftungen(const QString& skalenname)
{
    // A scale can have four captions at most, because MerkmalAnhaengen writes four level lines: a
    // fifth text would pass its count test and then be left out.
    static const std::pair<const char*, QStringList> skalen[] = {
        {"Variante 1", {"keine", "geringe", "mittlere", "hohe"}},
        {"Variante 3", {"keine", "vorhanden"}},
        {"Variante 4", {"geringe", "mittlere", "hohe"}},
        {"Variante 5", {"keine", "geringe"}},
        {"Variante 6", {"keine", "geringe", "mittlere"}},
        {"Variante 7", {"keine", "mittlere", "hohe"}},
        {"Variante 8", {"keine", "hohe"}},
    };
    for (const auto& [name, beschriftungen] : skalen)
        if (skalenname == QLatin1String(name))
            return beschriftungen;
    return {};
}
