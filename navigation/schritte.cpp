// The step column and the top menu.

#include "app/tform1.h"

void TForm1::ablauf1Click(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::ablauf10Click(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::ablauf11Click(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::menu_label1Click(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::menu_label2Click(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::menu_label4Click(ui::Control& Sender)
{
    (void)Sender;
}
