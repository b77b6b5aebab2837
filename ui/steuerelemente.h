#pragma once
// The kinds of control the window is built from.

#include "ui/control.h"

#include <QStringList>

class QLabel;
class QPushButton;
class QLineEdit;
class QPlainTextEdit;
class QCheckBox;
class QRadioButton;
class QComboBox;
class QListWidget;

namespace ui {

// Container; its children are placed relative to it. A raised bevel on request.
class Panel : public Control {
public:
    Panel(QString name, QWidget* elternWidget, Control* eltern);

    bool Rahmen() const { return m_rahmen; }
    void setRahmen(bool an);

protected:
    bool deckend() const override { return true; }

private:
    bool m_rahmen = false;
};

// Text label. Auto-size: Width and Height follow caption and font at once
// (setWidth/setHeight then have no effect). Auto-size with word wrap: the width
// is kept as set and Height = the height of the text wrapped at that width,
// after every change of width, caption or font.
// A label takes the mouse only while it can be clicked: with a click handler,
// enabled, and with a caption that shows something. Any other label, a blank
// heading laid over a link for instance, lets presses, releases and the wheel
// through to what lies beneath it.
class Label : public Control {
public:
    Label(QString name, QWidget* elternWidget, Control* eltern);

    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool an);
    bool WordWrap() const { return m_wordWrap; }
    void setWordWrap(bool an);

    void setWidth(int width) override;
    void setHeight(int height) override;

    // Gives an auto-sized word-wrapping label a new width: afterwards Width is
    // exactly `breite` and Height that of its text wrapped at it. The second
    // form shows a new text at the same time.
    void LabelUmbrechen(int breite);
    void LabelUmbrechen(int breite, const QString& neuerText);

protected:
    void inhaltGeaendert() override;
    void zeigeCaption(const QString& text) override;
    bool mausDurchlassen() const override;

private:
    QLabel* label() const;
    bool m_autoSize = false;
    bool m_wordWrap = false;
};

// Picture from a resource below ":/resources/bilder/", optionally stretched to
// the control's size (otherwise drawn unscaled at the top left).
class Bild : public Control {
public:
    Bild(QString name, QWidget* elternWidget, Control* eltern);

    void setBild(const QString& ressourcenName);  // e.g. "logo1.png"
    bool hatBild() const { return m_hatBild; }
    bool Stretch() const { return m_stretch; }
    void setStretch(bool an);

private:
    QLabel* label() const;
    bool m_stretch = false;
    bool m_hatBild = false;
};

class Knopf : public Control {
public:
    Knopf(QString name, QWidget* elternWidget, Control* eltern);

protected:
    void zeigeCaption(const QString& text) override;
    void farbeAnwenden() override;
};

// One-line edit. Caption() and Text() are the same. Edit and Memo take at
// most MaximaleTextlaenge characters from the keyboard and the clipboard and
// say so, naming the field, when they cut (textgrenze.h).
class Edit : public Control {
public:
    Edit(QString name, QWidget* elternWidget, Control* eltern);

    QString Text() const;
    void setText(const QString& text);
    QString Caption() const override { return Text(); }
    void setCaption(const QString& text) override { setText(text); }
    bool ReadOnly() const;
    void setReadOnly(bool an);

private:
    QLineEdit* edit() const;
};

// Multi-line edit. Text() separates lines with CR LF whatever the widget uses
// inside; setText accepts CR LF, LF or CR.
class Memo : public Control {
public:
    Memo(QString name, QWidget* elternWidget, Control* eltern);

    QString Text() const;
    void setText(const QString& text);
    QString Caption() const override { return Text(); }
    void setCaption(const QString& text) override { setText(text); }
    bool ReadOnly() const;
    void setReadOnly(bool an);

    // The longest text setText takes whole, in characters as shown: the
    // longest form the program writes for the field, which may be more than
    // the keyboard may enter (MaximaleTextlaenge, also the default).
    qsizetype Ladegrenze() const { return m_ladegrenze; }
    void setLadegrenze(qsizetype grenze) { m_ladegrenze = grenze; }

protected:
    QList<QWidget*> radEmpfaenger() const override;

private:
    QPlainTextEdit* memo() const;
    qsizetype m_ladegrenze;
};

// Check box; its click handler runs on user clicks only, not on setChecked.
// A click anywhere on the control toggles it, not only one on its mark or text.
class CheckBox : public Control {
public:
    CheckBox(QString name, QWidget* elternWidget, Control* eltern);

    bool Checked() const;
    void setChecked(bool an);

protected:
    void zeigeCaption(const QString& text) override;
};

// Option, exclusive among the options of the same parent control. Checking one
// unchecks the others, also when it is hidden or lies outside its parent. An
// option placed wholly above its parent (Top + Height <= 0: a "no answer"
// choice) is never shown by Qt and is out of the focus chain and out of the
// arrow-key moves within the group; its own Visible flag stays as set. The
// click handler runs on user clicks only; like a check box, the whole control
// takes the click.
class RadioButton : public Control {
public:
    RadioButton(QString name, QWidget* elternWidget, Control* eltern);

    bool Checked() const;
    void setChecked(bool an);

protected:
    void zeigeCaption(const QString& text) override;
    void geometrieGeaendert() override;
    bool ausserSicht() const override { return Top() + Height() <= 0; }

private:
    QRadioButton* knopf() const;
};

// Drop-down choice list, not editable. ItemIndex -1: no entry chosen. Its click
// handler runs when the user chooses an entry.
class ComboBox : public Control {
public:
    ComboBox(QString name, QWidget* elternWidget, Control* eltern);

    QStringList Items() const;
    void setItems(const QStringList& eintraege);  // no entry is chosen afterwards
    int ItemCount() const;
    int ItemIndex() const;
    void setItemIndex(int index);  // outside 0..count-1: no entry
    QString Text() const;          // the chosen entry, or empty

private:
    QComboBox* combo() const;
};

// List of entries. ItemIndex -1: none selected. Its click handler runs when the
// user selects an entry (mouse or keyboard), not when the program does.
class ListBox : public Control {
public:
    ListBox(QString name, QWidget* elternWidget, Control* eltern);

    QStringList Items() const;
    void setItems(const QStringList& eintraege);
    int ItemCount() const;
    QString Item(int index) const;
    void addItem(const QString& text);
    void setItem(int index, const QString& text);
    void removeItem(int index);
    void clear();
    int ItemIndex() const;
    void setItemIndex(int index);  // outside 0..count-1: none

protected:
    QList<QWidget*> radEmpfaenger() const override;

private:
    QListWidget* liste() const;
    bool m_programmWaehlt = false;
};

}  // namespace ui
