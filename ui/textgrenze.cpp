#include "ui/textgrenze.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTextBlock>

namespace ui {

namespace {

QString zuLangFuer(const QString& feld)
{
    return QStringLiteral("Der Text ist zu lang für ")
           + (feld.isEmpty() ? QStringLiteral("dieses Feld") : QStringLiteral("das Feld ") + feld)
           + QStringLiteral(". ");
}

QString zahl(qsizetype n) { return QLocale(QLocale::German).toString(qlonglong(n)); }

// Up to this many characters without a blank, word wrapping stays fast.
constexpr int LangesWort = 1000;

bool hatLangesWort(QStringView text)
{
    int lauf = 0;
    for (QChar c : text) {
        lauf = c.isSpace() ? 0 : lauf + 1;
        if (lauf > LangesWort)
            return true;
    }
    return false;
}

// Far wider than any list on screen.
constexpr int AnzeigeLaenge = 2000;

class KurzerEintrag : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->text.size() > AnzeigeLaenge)
            option->text = TextKuerzen(option->text, AnzeigeLaenge) + QChar(0x2026);
    }
};

qsizetype laenge(const QPlainTextEdit& feld)
{
    return feld.document()->characterCount() - 1;  // without the final paragraph mark
}

}  // namespace

QString EingabeZuLangMeldung(const QString& feld)
{
    return zuLangFuer(feld) + QStringLiteral("In ein Feld lassen sich höchstens ") + zahl(MaximaleTextlaenge)
           + QStringLiteral(" Zeichen eingeben; was darüber hinausging, wurde nicht übernommen.");
}

QString WertZuLangMeldung(const QString& feld, qsizetype grenze)
{
    return zuLangFuer(feld)
           + QStringLiteral("Der gespeicherte Wert ist länger als alles, was dieses Programm in das Feld schreibt; "
                            "die Datei ist beschädigt oder stammt aus einem anderen Programm. Gezeigt werden die "
                            "ersten ")
           + zahl(grenze) + QStringLiteral(" Zeichen; wird die Datei gespeichert, geht der Rest verloren.");
}

QString Anzeigetext(const QString& text)
{
    QString angezeigt = text;
    angezeigt.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    angezeigt.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return angezeigt;
}

QString TextKuerzen(const QString& text, qsizetype laenge)
{
    if (text.size() <= laenge)
        return text;
    if (laenge > 0 && text.at(laenge - 1).isHighSurrogate())
        --laenge;
    return text.left(std::max<qsizetype>(laenge, 0));
}

Textfeld::Textfeld(QWidget* eltern, std::function<void()> gekuerzt)
    : QPlainTextEdit(eltern), m_gekuerzt(std::move(gekuerzt))
{
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int entfernt, int eingefuegt) { nachAenderung(position, entfernt, eingefuegt); });
}

bool Textfeld::textSetzen(const QString& text, qsizetype grenze)
{
    const QString angezeigt = Anzeigetext(text);
    const QString gekuerzt = TextKuerzen(angezeigt, grenze);
    setWordWrapMode(hatLangesWort(gekuerzt) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QScopedValueRollback<bool> setzt(m_setzt, true);
    setPlainText(gekuerzt);
    return gekuerzt.size() == angezeigt.size();
}

void Textfeld::umbruchFuer(QStringView text)
{
    if (wordWrapMode() != QTextOption::WrapAnywhere && hatLangesWort(text))
        setWordWrapMode(QTextOption::WrapAnywhere);
}

// Pasted and dropped text is cut before it is inserted, so that the layout
// never sees more than the limit. It is counted as it will be shown: a CR LF
// from the clipboard is one line break.
void Textfeld::insertFromMimeData(const QMimeData* quelle)
{
    if (!quelle || !quelle->hasText() || isReadOnly())
        return;
    QTextCursor cursor = textCursor();
    const qsizetype platz =
        MaximaleTextlaenge - (laenge(*this) - (cursor.selectionEnd() - cursor.selectionStart()));
    const QString text = Anzeigetext(quelle->text());
    const QString eingefuegt = TextKuerzen(text, platz);
    umbruchFuer(eingefuegt);
    cursor.insertText(eingefuegt);
    setTextCursor(cursor);
    ensureCursorVisible();
    if (eingefuegt.size() < text.size() && m_gekuerzt)
        m_gekuerzt();
}

// Typing (and anything else that reaches the document but textSetzen) beyond
// the limit loses the end of what was just inserted. While a text the program
// set stays beyond the limit, that is all of it: typing is refused, deleting
// works, and the text never grows past what was set.
void Textfeld::nachAenderung(int position, int, int eingefuegt)
{
    if (eingefuegt <= 0 || m_setzt)
        return;
    const qsizetype zuviel = laenge(*this) - MaximaleTextlaenge;
    if (zuviel > 0) {
        QTextCursor cursor(document());
        const int ende = position + eingefuegt;
        cursor.setPosition(std::max<int>(position, ende - int(zuviel)));
        cursor.setPosition(ende, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        if (m_gekuerzt)
            m_gekuerzt();
        return;
    }
    // A run without blanks grows a letter at a time: switch before it is long.
    umbruchFuer(document()->findBlock(position).text());
}

void EintraegeKurzZeigen(QAbstractItemView* liste)
{
    liste->setItemDelegate(new KurzerEintrag(liste));
}

void ZeileBegrenzen(QLineEdit* zeile, std::function<void()> gekuerzt)
{
    // One more than the limit, so that Qt's own silent cut never hides that
    // the limit was passed.
    zeile->setMaxLength(MaximaleTextlaenge + 1);
    QObject::connect(zeile, &QLineEdit::textEdited, zeile, [zeile, gekuerzt](const QString& text) {
        const qsizetype zuviel = text.size() - MaximaleTextlaenge;
        if (zuviel <= 0)
            return;
        const qsizetype anfang = std::max<qsizetype>(0, zeile->cursorPosition() - zuviel);
        zeile->setText(QString(text).remove(anfang, zuviel));
        zeile->setCursorPosition(int(anfang));
        if (gekuerzt)
            gekuerzt();
    });
}

}  // namespace ui
