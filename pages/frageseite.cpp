// The question page.

#include "app/tform1.h"

void TForm1::SeiteFrage()
{
}
