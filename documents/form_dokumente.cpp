// The profile page's documents: short profile, detail profile, data export.

#include "app/tform1.h"

void TForm1::profil_kurzversion_buttonClick(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::profil_detailversion_buttonClick(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::profil_datenexport_buttonClick(ui::Control& Sender)
{
    (void)Sender;
}
