// Lets the user pick a soil from a popup list and answers its stiffness modulus, the middle
// of the range the list gives for it, in MN/m².
#pragma once

class CWnd;

// The stiffness modulus in MN/m² of the soil chosen at the mouse cursor; 0.0 when the
// menu is dismissed. `owner` may be null.
double PickSoilStiffness(CWnd* owner);
