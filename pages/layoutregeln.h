#pragma once
// The layout rules the page blocks share. All values are integer pixels
// relative to the control's parent; halving truncates (plain int / 2).

#include "ui/control.h"

#include <QString>

#include <initializer_list>

class TForm1;

namespace layout {

inline int Unterkante(const ui::Control& c) { return c.Top() + c.Height(); }
inline int RechterRand(const ui::Control& c) { return c.Left() + c.Width(); }

// The name of a numbered control: Nummeriert("hinweis_definition", 3).
inline QString Nummeriert(const char* praefix, int n) { return QLatin1String(praefix) + QString::number(n); }

// Shows or hides the named controls.
void Anzeigen(const TForm1& form, std::initializer_list<const char*> namen, bool sichtbar);

// Empties the captions of hinweis_definition<von> .. hinweis_definition<bis>.
void HinweiseLeeren(const TForm1& form, int von, int bis);

// Content column: Top = bottom of `bereich` + 20, Left = `bereich`.Left,
// Width = Inhaltsbreite.
void Inhaltsspalte(const TForm1& form, ui::Control& seite);

// Stack: a label at Left 20 and the given Top, its input directly under it at
// the label's Left with Width = the page panel's Width - 40 (the label's
// parent); a label wider than that wraps (Beschriftung). Returns the Top of
// the next label, 20 below the input.
int StapelPaar(ui::Control& label, ui::Control& eingabe, int top);

// Row centring: Top = row top + (partner's Height - own Height) / 2.
void Zeilenmitte(ui::Control& c, int zeilenTop, const ui::Control& partner);

// A caption label follows its text on one line, but wraps at `breite` when
// its text is wider (a language file may hold long captions). Run on every
// layout, so that a shorter caption or a wider column unwraps it again. Radio
// buttons and check boxes are as wide as their captions need, at most `breite`.
void Beschriftung(ui::Control& c, int breite);

// Captions and inputs side by side in a row from `links` of the width
// `breite`: the input column begins 5 pixels right of the captions, which end
// at `rechts`, but never so far right that the inputs keep less than a third
// of the row or less than 100 pixels.
int Eingabespalte(int rechts, int links, int breite);
// Whether a caption at the row's left ends 5 pixels before the column.
bool PasstVor(const ui::Control& beschriftung, int spalte);
// One such row at `top`: the input at `spalte` up to the row's right end, the
// caption at `links` centred on it; a caption that does not fit before the
// column stands at `top` with its input directly below it instead. Returns the
// row's bottom.
int ZeileNeben(ui::Control& beschriftung, ui::Control& eingabe, int top, int links, int spalte, int breite);

// Bottom bar: `steuer_panel` 20 below the page panel, at its Left and Width.
// Its buttons are placed at the end of FormResize.
void Unterleiste(const TForm1& form, const ui::Control& seite);

// The buttons of the bottom bar: frage_vor at its right end, frage_zurueck
// 20 to the left of it, both at its top.
void Leistenknoepfe(const TForm1& form);

}  // namespace layout
