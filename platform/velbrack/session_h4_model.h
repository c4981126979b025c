// The splice plate H4 (session type 4): the two ends of a timber member (beam 0) are joined by
// splice plates (beam 1), on one face or on both; each half holds one fastener group (group
// 0) or two groups at the distance "Abstand". The hinge kinds join a hinged group (group 0,
// normal and shear force only) and a rigid group (group 1) that also carries the
// eccentricity moment of the shear force about the hinge.
//
// Kinds: 0 joint and 2 extension with one group a half (the forces by the polar moment of the
// group), 1 and 3 the same with two groups at the distance a (the lever rule), 4 and 5 hinges
// with one or two rigid groups.
#pragma once

#include <string>

namespace vlbk {

struct Session;

struct SpliceSetup {
    bool set = false;
    int kind = 0;
    bool twoPlates = true;
    double distance = 0;  // "Abstand" [cm]
    bool verify = true;
    int mode = 0;  // design: 0 spacings, 1 counts, 2 diameter
};

// The result sets of every load case of a splice-plate session.
void CalculateSplicePlate(Session& s);
// The rules the session applies, for the report.
std::string SplicePlateRules();

}  // namespace vlbk
