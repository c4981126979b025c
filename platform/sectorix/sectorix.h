// The profile-value library: reads a profile reference from a sheet document and answers
// with the engineering values of the section-value sheet.
//
// Input: root / "input" / "profile" / "sectorix" holding a profile reference (section
// values in cm, "Ptyp", plate dimensions "hs", "ts", "bo", "to", "bu", "tu" in cm, "blech"
// children with the plates' radii). Output: the element "result" below the root with
// "A" (cm2), "Iy", "Iz", "It" (cm4), "Wy", "Wz" (cm3), "bo", "bu", "h", "to", "tu", "s"
// (mm), "Mply", "Mplz" (kNm), "Npl", "Qply", "Qplz" (kN).
//
// Rules: elastic moduli from the second moments and the extreme fibres, which the plate
// dimensions give for I sections (Ptyp 0) and plates (Ptyp 2); 0 for other sections.
// Plastic values only for I sections, from the plates and the four web fillets (largest
// web radius), with f_y = 23.5 kN/cm2 (S235, as the sheet names no material):
// N_pl = A f_y, M_pl = W_pl f_y about the equal-area axis, V_pl = A_v f_y / sqrt(3) with
// A_v the web (z) or the flanges (y). Other sections get plastic values 0.
#pragma once

#include "platform/win/export.h"
#include "platform/zvdom/zvdom.h"

extern "C" ZEV_API int Sectorix(ZVHANDLE document, int flag);
