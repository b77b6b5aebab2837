// DatenLaden: the current activity record onto the page, with the flow guards and the autosave.

#include "app/tform1.h"

void TForm1::DatenLaden(ui::Control& Sender)
{
    (void)Sender;
}
