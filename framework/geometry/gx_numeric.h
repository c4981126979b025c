// Stateless numeric helpers shared by the geometry and the sketches: ordering and Shell
// sorts, real roots of a cubic, decimal rounding with its own rounding offset, rounding to
// fractions, angle normalisation, upright text angles and the chord count of an arc.
#pragma once

#include "platform/win/win_types.h"

void Swap(char& a, char& b);
void Swap(int& a, int& b);
void Swap(double& a, double& b);
void OrderAscending(int& a, int& b);
void OrderAscending(double& a, double& b);
void OrderDescending(int& a, int& b);
void OrderDescending(double& a, double& b);

// Shell sort in place; the two-argument forms sort descending. Equal elements keep their order.
int ShellSort(int* p, int n, BOOL bAscending);
int ShellSort(double* p, int n, BOOL bAscending);
int ShellSort(int* p, int n);
int ShellSort(double* p, int n);

// Real roots of a·x³ + b·x² + c·x + d = 0; returns how many were written (0 to 3).
int SolveCubic(double a, double b, double c, double d, double roots[3]);

// Rounds the fractional part to n decimals with the offset 0.51 (not 0.5): 0.149 → 0.2.
double RoundDecimals(double x, int n);
double RoundedMod(double a, double b, int n);
// Rounds *v to the nearest multiple of 1/n and to the decimals n needs; returns those decimals.
int RoundToFraction(int n, double* v);

// The angle of (cos a, sin a) from 0 to below 2π (just below 2π may come out as 2π).
double NormaliseAngle(double a);
int GetQuadrant(double a);
// TRUE when x exceeds a multiple of π/2 by at most 1e-6 in magnitude; a value just below a
// multiple does not count.
BOOL IsRightAngleMultiple(double x, double* rest);
// Text drawn at this angle reads upright.
BOOL IsReadable(double a);
double MakeReadable(double a);

// Number of chords for the sweep when a full circle gets nPerCircle, rounded up.
int SegmentCount(double sweep, int nPerCircle);
