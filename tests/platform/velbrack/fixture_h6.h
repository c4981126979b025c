// A step-joint session set up with the calls and in the order the step-joint calculation makes
// them: a C24 member 16/22 and C24 struts 14/16 at 45°.
#pragma once

#include <numbers>

#include "platform/velbrack/velbrack.h"

namespace notch_fixture {

// C24: f_m,k 24, f_t,0,k 14, f_t,90,k 0.4, f_c,0,k 21, f_c,90,k 2.5, f_v,k 4, E 11000, ρ_k 350, γ_M 1.3.
inline void C24(VLBKHANDLE s, int beam, double b, double h, double degrees) {
    VLBK_SetBeam(s, beam, b, h, "NH", degrees * std::numbers::pi / 180);
    const double slots[] = {24, 14, 0.4, 21, 2.5, 4.0, 11000, 350, 4.0, 0, 1.0, 1.3};
    for (int i = 0; i < 12; ++i) VLBK_SetBeamSSD(s, beam, i, slots[i]);
}

struct Options {
    int form = 0;
    int oneSided = 1;
    int verify = 1;
    double alpha = 45;
    double tvv = 4, tvh = 0, lv = 30;
    double beamH = 22;
};

// Code 2, service class 1, loads still to be passed.
inline VLBKHANDLE Open(const Options& o = {}) {
    const VLBKHANDLE s = VLBK_StartSession(6);
    VLBK_SetCode(s, 2, 0);
    VLBK_SetDampness(s, 0);
    VLBK_SetKCR(s, 0);
    C24(s, 0, 16, o.beamH, 0);
    C24(s, 1, 14, 16, o.alpha);
    C24(s, 2, 14, 16, o.alpha);
    VLBK_NOTCH_SetType(s, o.oneSided, o.form, o.verify);
    VLBK_NOTCH_SetValues(s, o.tvv, o.tvh, o.tvv, o.tvh, o.lv);
    VLBK_DeleteAllLoads(s);
    return s;
}

}  // namespace notch_fixture
