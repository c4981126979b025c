// The beam support's answers to the queries that the step joint's session type shares with the
// tenon's (session type 7): the main beam's stresses and the governing load cases.
#pragma once

#include <string>

#include "platform/velbrack/velbrack.h"

namespace vlbk {

bool IsTenonSession(VLBKHANDLE session);
// The main beam's stresses from N and M, shear, their utilisations and the corner stresses.
BOOL TenonMainBeamStresses(VLBKHANDLE session, int i, double* sigma, double* tau, double* relSigma,
                           double* relTau, double* ol, double* orr, double* ul, double* ur,
                           std::string* text);
// The governing load cases of the mortise, the tenon, the main beam's N and M and its shear.
BOOL TenonDecisiveCases(VLBKHANDLE session, int* l, int* z, int* s, int* t, std::string* text);

}  // namespace vlbk
