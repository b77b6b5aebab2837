// The activity list: add, rename, delete, select.

#include "app/tform1.h"

void TForm1::verzeichnis_auswahl_neuClick(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::verzeichnis_auswahl_bearbeitenClick(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::verzeichnis_auswahl_loeschenClick(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::verzeichnis_auswahl_listboxClick(ui::Control& Sender)
{
    (void)Sender;
}
