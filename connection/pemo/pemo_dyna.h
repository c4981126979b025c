// The seismic part of a model: the design response spectrum under the model's spectrum code
// (0 DIN 4149:2005, 1 SIA 261, any other value the free parameters in the form of EN 1998-1
// 3.2.2.5), the response factors of the eigenmodes with the number of modes that reach the
// effective-mass target, and the superposition of modal results to one governing load per
// component and sign (modes grouped by frequency, groups by the signed square root of the
// sum of squares, directions by the 100 % / 30 % rule). Settings come from the control record.
#pragma once

class CDC;

// The design acceleration in m/s² at period T (s) in direction 0 x, 1 y, 2 z; for T < 0 the
// top of the spectrum. T == -2.0 under codes 0 and 1 also copies the code's parameters into
// the free parameters. NaN when the behaviour factor of the direction is not above 0 (no
// spectrum exists); 0.0 for a direction outside 0 to 2.
double dyn_spectrum(double period, int direction);
// The code-0 formulas whatever the code is, without storing anything.
double dyn_spectrum_basic(double period, int direction);
// Writes the response factors of the modes into chapter DYNA until the effective-mass target
// is reached and the number of modes taken into the control record; the share reached.
double dyn_prepare_modes();

// The superposition of `modes` rows of `ncol` internal forces (row k - 1 for mode k) for the
// component `col` and sign `sigma`, over direction `direction` (0 to 2) or all three (-1),
// into out[ncol]; the governing direction index, -1 when no direction takes part.
int PemoModalSuperposition(int modes, int ncol, int col, double sigma, const double* values, double threshold,
                           int direction, double* out);

// Draws the spectra of the directions in `mask` (bit 0 x, 1 y, 2 z) over periods 0.01 to 10 s
// on a logarithmic axis into a `width` x `height` area, with markers and values at the
// periods t1 and t2 (each only when above 0).
void dyn_plot_spectrum(CDC& dc, int width, int height, int mask, double t1, double t2);
