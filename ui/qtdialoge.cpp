/*
 * Shows message boxes, a text prompt and file dialogs modally and turns their results into the
 * program's own answers. The message methods share one helper that picks the title, converts line
 * ends and runs the box; saving and opening share another that reads the settings holder first and
 * writes the choice back afterwards. An OffenerDialog lives on the stack while a dialog runs,
 * which keeps the window's activation handler from running meanwhile.
 */
#include "ui/qtdialoge.h"

#include "ui/dateidialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace ui {

namespace {

QString programmTitel()
{
    return QGuiApplication::applicationDisplayName();
}

// Callers such as LoeschenBestaetigt separate lines with CR LF; the boxes get a single LF per
// break.
QString zeilen(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

QMessageBox::StandardButton zeigen(QMessageBox::Icon symbol, const QString& titel, const QString& text,
                                   QMessageBox::StandardButtons knoepfe)
{
    QMessageBox box(symbol, titel.isEmpty() ? programmTitel() : titel, zeilen(text), knoepfe,
                    QApplication::activeWindow());
    // Otherwise Qt would guess the format, and a text containing something like "<b>" could be
    // taken as rich text and lose those characters.
    box.setTextFormat(Qt::PlainText);
    const OffenerDialog offen;
    return QMessageBox::StandardButton(box.exec());
}

// Shows a file dialog with the holder's settings; the default extension is
// appended by the dialog when the chosen name has none.
QString dateiWaehlen(DateiDialog& einstellungen, QFileDialog::AcceptMode modus)
{
    QFileDialog dialog(QApplication::activeWindow(), einstellungen.Title());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(modus);
    // Neither dialog asks before overwriting nor requires the file to exist:
    // the program checks and asks itself.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filter = einstellungen.qtFilter();
    if (!filter.isEmpty()) {
        dialog.setNameFilters(filter);
        // FilterIndex counts from 1, the list from 0: 2 selects filter[1], while 0 or a number
        // past the end falls back to the first filter.
        const int index = einstellungen.FilterIndex() - 1;
        dialog.selectNameFilter(filter.value(index >= 0 && index < filter.size() ? index : 0));
    }
    QString endung = einstellungen.DefaultExt();
    if (endung.startsWith(QLatin1Char('.')))
        endung.remove(0, 1);
    dialog.setDefaultSuffix(endung);
    if (!einstellungen.InitialDir().isEmpty())
        dialog.setDirectory(einstellungen.InitialDir());
    // Comes after the directory, because a file name with a full path moves the dialog to its own
    // folder and so wins over InitialDir.
    if (!einstellungen.FileName().isEmpty())
        dialog.selectFile(einstellungen.FileName());
    const OffenerDialog offen;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString gewaehlt = dialog.selectedFiles().first();
    einstellungen.setFileName(gewaehlt);
    // Back to counting from 1; without filters indexOf gives -1 and 0 is stored. A cancelled
    // dialog returns earlier and leaves the settings untouched.
    einstellungen.setFilterIndex(int(filter.indexOf(dialog.selectedNameFilter())) + 1);
    return gewaehlt;
}

}  // namespace

void QtDialoge::nachricht(const QString& text)
{
    zeigen(QMessageBox::NoIcon, {}, text, QMessageBox::Ok);
}

void QtDialoge::fehler(const QString& text)
{
    zeigen(QMessageBox::Critical, QStringLiteral("Fehler"), text, QMessageBox::Ok);
}

Antwort QtDialoge::frage(const QString& text, Knoepfe knoepfe, bool mitFragezeichen, const QString& titel)
{
    QMessageBox::StandardButtons auswahl;
    switch (knoepfe) {
    case Knoepfe::JaNein: auswahl = QMessageBox::Yes | QMessageBox::No; break;
    case Knoepfe::JaNeinAbbrechen: auswahl = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case Knoepfe::OkAbbrechen: auswahl = QMessageBox::Ok | QMessageBox::Cancel; break;
    }
    switch (zeigen(mitFragezeichen ? QMessageBox::Question : QMessageBox::NoIcon, titel, text, auswahl)) {
    case QMessageBox::Yes: return Antwort::Ja;
    case QMessageBox::No: return Antwort::Nein;
    case QMessageBox::Ok: return Antwort::Ok;
    // Cancel lands here; a box with only Ja and Nein has no cancel answer, so anything else counts
    // as Nein there.
    default: return knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::Abbrechen;
    }
}

QString QtDialoge::eingabe(const QString& titel, const QString& aufforderung, const QString& vorgabe)
{
    bool ok = false;
    const OffenerDialog offen;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), titel, zeilen(aufforderung),
                                               QLineEdit::Normal, vorgabe, &ok);
    // Cancelling returns the default, whereas an empty text confirmed with OK comes back empty and
    // is left for the caller to judge.
    return ok ? text : vorgabe;
}

QString QtDialoge::speichern(SaveDialog& einstellungen)
{
    return dateiWaehlen(einstellungen, QFileDialog::AcceptSave);
}

QString QtDialoge::oeffnen(OpenDialog& einstellungen)
{
    return dateiWaehlen(einstellungen, QFileDialog::AcceptOpen);
}

}  // namespace ui
