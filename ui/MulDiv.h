// Integer scaling as the printout needs it.
#pragma once

// a * b / c rounded to the nearest whole number, halves away from zero. The
// product is formed in 64 bits, so it cannot overflow for int arguments.
int MulDiv(int a, int b, int c);
