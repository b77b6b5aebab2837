// DatenSpeichern: the page on screen into the current activity record.

#include "app/tform1.h"

void TForm1::DatenSpeichern()
{
}
