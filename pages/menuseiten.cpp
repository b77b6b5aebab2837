// The menu pages "Allgemeines", "Vorgehen" and "Impressum".

#include "app/tform1.h"

void TForm1::SeiteAllgemeines()
{
}

void TForm1::SeiteVorgehen()
{
}

void TForm1::SeiteImpressum()
{
}
