#pragma once
// Rename and delete of the selected entry of a list box, as the activity list
// and the list of the user's own features both offer them.

#include <QString>

namespace ui {

class Dialoge;
class ListBox;

// Asks for a new text of the selected entry, with the entry as default, and
// sets it unless the answer is empty. Without a valid selection nothing is asked.
void EintragUmbenennen(Dialoge& dialoge, ListBox& liste, const QString& titel, const QString& aufforderung);

// Asks `frage`, with the selected entry in brackets on the next line, and
// returns the entry's index when the answer is Ja; -1 when the answer is Nein
// or no entry is validly selected (then nothing is asked).
int LoeschenBestaetigt(Dialoge& dialoge, const ListBox& liste, const QString& frage);

}  // namespace ui
