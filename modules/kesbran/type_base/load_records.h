// The load cases of the connection types as the input pages edit them and the type objects
// store them below "input": one record per load case, forces in kN, moments in kNm. The
// values may be formulas over the position's variables.
#pragma once

#include <array>
#include <string>

#include "framework/values/cdouble.h"
#include "platform/zvdom/zvdom.h"

// Hanger: suspended beam and cross beam.
struct CALoad {
    CDouble Nb, Qz, My, Ab;
    CDouble Nq, Qq, Mq, Aq;
    CDouble NH;  // a result, read from the result set of the case
    int HZ = 0;
};

// Lap joint, dowel circle, splice plate, slotted plate, step joint and beam support.
struct CH245Load {
    CDouble Nb, Qz, My;
    CDouble N1, N2;
    CDouble Ax, Ay, Az;
    int HZ = 0;
};

// Compression at a column base.
struct CH9Load {
    CDouble Ax, Ay, Az, Mx, My, Mz;
    int kled = 0;
};

// Glued-in rods: one characteristic action of a load case.
struct CZARNH10_LastType {
    int einwirkung = 0;
    int Lastfall = 0;
    CDouble qa;
    std::string Text;
    int Richtung = 0;
    int art = 0;
    CDouble N, Qy, Qz, Mx, My, Mz;
    int kled = 0;
};

// Roof details: each detail kind uses only its own group of fields.
struct CDaLoad {
    CDouble N_Fi, Q_Fi, Avl_Fi, Ahl_Fi, Nr_Fi, Qr_Fi, Avr_Fi, Ahr_Fi;
    int KLED_Fi = 0;
    CDouble N_Fu, Q_Fu, M_Fu;
    int KLED_Fu = 0;
    CDouble N_Kb, Q_Kb, M_Kb, Nk_Kb, Qk_Kb;
    int KLED_Kb = 0;
    CDouble N_A, Q_A, M_A, A_A, A_Ah;
    int KLED_A = 0;
    // Results: the force-to-grain angles vw1 to vw6 of the case, in radians and in degrees.
    std::array<double, 6> vw{}, vwDeg{};
};
