#pragma once
// The longest value an edit or memo takes, and how both keep to it. Longer
// text, typed or pasted, is cut at the limit; text the program sets is cut at
// the field's own fill limit, the longest form the program writes for it.
// Either way the user is told, with the field named; nothing else is ever
// cut. A memo breaks a long run without blanks anywhere: broken at word
// boundaries only, such a paragraph takes minutes to lay out.

#include <QPlainTextEdit>
#include <QString>

#include <functional>

class QAbstractItemView;
class QLineEdit;

namespace ui {

// In characters as shown; a line break counts as one.
inline constexpr int MaximaleTextlaenge = 100000;

// `text` as a field or caption shows it, and as the limit counts it: CR LF and
// a lone CR become one line break.
QString Anzeigetext(const QString& text);

// The notices. `feld` names the field after "das Feld" (e.g. "„Arbeitsmittel“");
// empty: "dieses Feld". Typing or pasting beyond MaximaleTextlaenge:
QString EingabeZuLangMeldung(const QString& feld);
// A value set by the program beyond the field's fill limit `grenze`:
QString WertZuLangMeldung(const QString& feld, qsizetype grenze);

// `text` cut to at most `laenge` characters, never inside a surrogate pair.
QString TextKuerzen(const QString& text, qsizetype laenge);

// The memo's widget. `gekuerzt` runs after text was cut.
class Textfeld : public QPlainTextEdit {
public:
    Textfeld(QWidget* eltern, std::function<void()> gekuerzt);

    // Replaces the whole text, shown as Anzeigetext and cut to at most
    // `grenze` characters (which may be more than the typing limit); false
    // when it had to be cut.
    bool textSetzen(const QString& text, qsizetype grenze);

protected:
    void insertFromMimeData(const QMimeData* quelle) override;

private:
    void umbruchFuer(QStringView text);
    void nachAenderung(int position, int entfernt, int eingefuegt);

    std::function<void()> m_gekuerzt;
    bool m_setzt = false;  // within textSetzen
};

// Keeps a line edit to the limit: typing or pasting beyond it cuts the
// inserted text and runs `gekuerzt`.
void ZeileBegrenzen(QLineEdit* zeile, std::function<void()> gekuerzt);

// A list shows an entry of more than a few thousand characters shortened,
// ending in "…", so that a very long name read from a file does not stall
// its layout; the entry keeps its whole text.
void EintraegeKurzZeigen(QAbstractItemView* liste);

}  // namespace ui
