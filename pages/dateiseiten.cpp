// File page, description pages, user-feature page and profile page.

#include "app/tform1.h"

void TForm1::SeiteDatei()
{
}

void TForm1::SeiteBeschreibung()
{
}

void TForm1::SeiteMerkmale()
{
}

void TForm1::SeiteProfil()
{
}
