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
// parent). Returns the Top of the next label, 20 below the input.
int StapelPaar(ui::Control& label, ui::Control& eingabe, int top);

// Row centring: Top = row top + (partner's Height - own Height) / 2.
void Zeilenmitte(ui::Control& c, int zeilenTop, const ui::Control& partner);

// Bottom bar: `steuer_panel` 20 below the page panel, at its Left and Width.
// Its buttons are placed at the end of FormResize.
void Unterleiste(const TForm1& form, const ui::Control& seite);

// The buttons of the bottom bar: frage_vor at its right end, frage_zurueck
// 20 to the left of it, both at its top.
void Leistenknoepfe(const TForm1& form);

}  // namespace layout
