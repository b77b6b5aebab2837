#include "ui/textgrenze.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMimeData>
#include <QStyledItemDelegate>
#include <QTextBlock>

namespace ui {

const QString TextGekuerztMeldung = QStringLiteral(
    "Der Text ist zu lang. Ein Eingabefeld nimmt höchstens 100.000 Zeichen auf; der Text wurde nach dem "
    "100.000. Zeichen abgeschnitten.");

namespace {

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

bool Textfeld::textSetzen(const QString& text)
{
    const QString gekuerzt = TextKuerzen(text, MaximaleTextlaenge);
    setWordWrapMode(hatLangesWort(gekuerzt) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    setPlainText(gekuerzt);
    return gekuerzt.size() == text.size();
}

void Textfeld::umbruchFuer(QStringView text)
{
    if (wordWrapMode() != QTextOption::WrapAnywhere && hatLangesWort(text))
        setWordWrapMode(QTextOption::WrapAnywhere);
}

// Pasted and dropped text is cut before it is inserted, so that the layout
// never sees more than the limit.
void Textfeld::insertFromMimeData(const QMimeData* quelle)
{
    if (!quelle || !quelle->hasText() || isReadOnly())
        return;
    QTextCursor cursor = textCursor();
    const qsizetype platz =
        MaximaleTextlaenge - (laenge(*this) - (cursor.selectionEnd() - cursor.selectionStart()));
    const QString text = quelle->text();
    const QString eingefuegt = TextKuerzen(text, platz);
    umbruchFuer(eingefuegt);
    cursor.insertText(eingefuegt);
    setTextCursor(cursor);
    ensureCursorVisible();
    if (eingefuegt.size() < text.size() && m_gekuerzt)
        m_gekuerzt();
}

// Typing (and anything else that reaches the document) beyond the limit loses
// the end of what was just inserted.
void Textfeld::nachAenderung(int position, int, int eingefuegt)
{
    if (eingefuegt <= 0)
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
