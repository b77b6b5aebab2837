// The user-defined features of the current activity.

#include "app/tform1.h"

void TForm1::weiterefragen_neuClick(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::weiterefragen_bearbeitenClick(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::weiterefragen_loeschenClick(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::weiterefragen_weiterClick(ui::Control& Sender)
{
    (void)Sender;
}
