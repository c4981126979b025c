// Sizes of the catalogue's profiles in millimetres: the plate dimensions of flanged
// sections, the overall width and height from the contour, a value of the torsion record,
// and the contour as a scaled and moved point list. Every function reads the global
// catalogue; each comes in a form taking folder and profile indexes (-1 = not found) and a
// form taking folder and profile names. Outputs given as NULL are skipped; the others are
// set to 0 first.
#pragma once

#include <string>

#include "framework/helpers/helper_types.h"

void GetPlateDimensions(int folder, int profile, double* bo, double* bu, double* hs, double* to, double* tu,
                        double* ts, double* radius);
void GetPlateDimensionsByName(std::string folder, std::string profile, double* bo, double* bu, double* hs,
                              double* to, double* tu, double* ts, double* radius);

void GetProfileSize(int folder, int profile, double* first, double* second, double* third);
void GetProfileSizeByName(std::string folder, std::string profile, double* first, double* second,
                          double* third);

// Width and height of the contour in tenths of a millimetre.
void GetContourSize(int folder, int profile, double size[2]);
void GetContourSizeByName(std::string folder, std::string profile, double size[2]);

// Width and height of the contour and the carried torsion value; the profile type, or -1
// when the profile is not found.
int GetProfileExtentsAt(int folder, int profile, double* width, double* height, double* tqsValue);
int GetProfileExtents(std::string folder, std::string profile, double* width, double* height,
                      double* tqsValue);

double GetTqsValueAt(int folder, int profile);
double GetTqsValue(std::string folder, std::string profile);

// The contour (arcs divided into 3 points) scaled by percent about the centroid, then moved.
void GetContourXY(int folder, int profile, double dx, double dy, XYVector* out, int percent);
void GetContourXYByName(std::string folder, std::string profile, double dx, double dy, XYVector* out,
                        int percent);
