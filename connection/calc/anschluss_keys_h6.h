// The connection keys of a step joint H6 position ("anschluss"), read in one place for the
// calculation, the check, the picture and the document.
#pragma once

#include <cmath>

#include "connection/calc/member_table.h"
#include "platform/zvdom/zvdom.h"

// The step joint's members: the beam and the struts on either side (the second absent from a
// one-sided joint). Its page titles none of them.
inline constexpr int kStepJointBeam = 0;
inline constexpr SMemberEntry kStepJointMembers[] = {
    {"balken", "", kStepJointBeam, kStepJointBeam},
    {"strebe_0", "", 1, 1},
    {"strebe_1", "", 2, 2},
};

// The notch forms by their stored texts, in the engine's order.
inline constexpr int kStepJointKindCount = 8;
inline constexpr const char* kStepJointKinds[kStepJointKindCount] = {
    "Stirnversatz",           "Fersenversatz",           "Brustversatz",        "Rückversatz",
    "Doppelter Stirnversatz", "Doppelter Fersenversatz", "Stirn-Fersenversatz", "Brust-Fersenversatz"};

struct SStepJointKeys {
    bool verify = false;    // the given notches are verified, else designed
    bool oneSided = false;  // one strut, else two
    int kind = 0;           // the notch form, an index of kStepJointKinds
    bool shear = false;     // "Q": the shear switch of the position
};

// The keys of "anschluss"; a missing element reads as 0. The form is its exact text: any other
// text is the front notch, as the engine takes it.
SStepJointKeys ReadStepJointKeys(ZVHANDLE anschluss);

// A designed depth or heel as it is built: the required size (cm) up to the next millimetre, so
// that what the picture and the text give is never less than the calculation needs.
inline double StepJointSizeToBuild(double requiredCm) {
    return std::ceil(10 * requiredCm - 1e-9) / 10;
}
