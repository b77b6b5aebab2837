// Questions, detail features and the answer gating.

#include "app/tform1.h"

void TForm1::frage1Click(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::frage2Click(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::details_buttonClick(ui::Control& Sender)
{
    (void)Sender;
}
