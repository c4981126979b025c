// The beam support H7 as the calculation runs it: the kind chosen in "anschluss" ("Art": 0 a
// steel formed part from the catalogue, 1 compression perpendicular to the grain, 2 a notched
// end, 3 a tenon), everything it reads found and checked before anything is written, kinds 1
// to 3 on the engine (session types 9, 12, 7), kind 0 by the formed-part catalogue with the
// tension perpendicular to the grain of both beams and the eccentricity moment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "connection/calc/anschluss_calc.h"
#include "connection/calc/anschluss_keys_h7.h"
#include "connection/calc/load_case_children.h"

class CBeamSupportCalc {
public:
    explicit CBeamSupportCalc(CAnschlussCalc& calc) : m_calc(calc) {}
    BOOL Run();

    // One load case as the input gives it.
    struct SCase {
        std::int64_t index = 0;
        double n = 0, q = 0, m = 0, a = 0, ax = 0, ay = 0;
        int loadClass = 0;
    };

private:
    bool FindInput();
    bool ReadCases();
    bool CalculateFormedPart();
    bool CalculateOnEngine();
    void SetKindGeometry(VLBKHANDLE s, int& brac, int& out);
    bool Refuse(const std::string& reason);

    CAnschlussCalc& m_calc;
    ZVHANDLE m_anschluss = 0;
    ZVHANDLE m_notch = 0;
    SBeamSupportKeys m_keys;
    std::vector<SCase> m_cases;
};
