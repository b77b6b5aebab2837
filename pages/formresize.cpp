// FormResize: the view state in the controls becomes the visible page.

#include "app/tform1.h"

void TForm1::FormResize()
{
}

int TForm1::Layoutbreite() const
{
    return 0;
}

int TForm1::Inhaltsbreite() const
{
    return 0;
}
