// The file commands and the close question.

#include "app/tform1.h"

void TForm1::verzeichnis_datei_auswahlClick(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::verzeichnis_datei_auswahl1Click(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::verzeichnis_datei_auswahl2Click(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::FormCloseQuery(bool& CanClose)
{
    (void)CanClose;
}
