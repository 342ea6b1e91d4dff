// TForm1: saving the spectrum as text and the window as a picture.

#include "Main.h"

void TForm1::Mentskpknt1Click()
{
}

void TForm1::Mentsfjlknt1Click()
{
}
