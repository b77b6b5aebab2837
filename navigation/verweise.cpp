// Lexicon, documents, links and the mouse wheel.

#include "app/tform1.h"

void TForm1::menu_label3Click(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::menu_label5Click(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::menu_label6Click(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::hinweis_definition2Click(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::home_link1Click(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::home_link2Click(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::home_link3Click(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::home_link4Click(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::home_link5Click(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::home_link6Click(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::home_link7Click(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::profil_massnahmen_linkClick(ui::Control& Sender)
{
    (void)Sender;
}

void TForm1::ablaufMouseWheel(ui::Control& Sender, int WheelDelta, bool& Handled)
{
    (void)Sender;
    (void)WheelDelta;
    (void)Handled;
}
