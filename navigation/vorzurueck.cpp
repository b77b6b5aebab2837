// "Weiter" and "Zurück".

#include "app/tform1.h"

void TForm1::frage_vorClick(ui::Control& Sender)
{
    (void)Sender;
}
