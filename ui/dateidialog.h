#pragma once
// The settings of a file dialog of the window (non-visual components
// SaveDialog1, OpenDialog1, ...). Dialoge::speichern/oeffnen shows them.

#include "ui/control.h"

namespace ui {

class DateiDialog : public Komponente {
public:
    using Komponente::Komponente;

    // Filter in the system's notation: "Beschreibung|*.ovu|Alle|*.*".
    QString Filter() const { return m_filter; }
    void setFilter(const QString& filter) { m_filter = filter; }
    // Appended when the chosen name has no extension, e.g. ".ovu" (or "ovu").
    QString DefaultExt() const { return m_defaultExt; }
    void setDefaultExt(const QString& endung) { m_defaultExt = endung; }
    // 1 = the first filter.
    int FilterIndex() const { return m_filterIndex; }
    void setFilterIndex(int index) { m_filterIndex = index; }
    // The chosen file (set by the dialog), also the proposal when it opens.
    QString FileName() const { return m_fileName; }
    void setFileName(const QString& name) { m_fileName = name; }
    QString InitialDir() const { return m_initialDir; }
    void setInitialDir(const QString& ordner) { m_initialDir = ordner; }
    QString Title() const { return m_title; }
    void setTitle(const QString& titel) { m_title = titel; }

    // The filter as Qt writes it: "Beschreibung (*.ovu);;Alle (*.*)".
    QStringList qtFilter() const;

private:
    QString m_filter;
    QString m_defaultExt;
    int m_filterIndex = 1;
    QString m_fileName;
    QString m_initialDir;
    QString m_title;
};

class SaveDialog : public DateiDialog {
public:
    using DateiDialog::DateiDialog;
};

class OpenDialog : public DateiDialog {
public:
    using DateiDialog::DateiDialog;
};

}  // namespace ui
