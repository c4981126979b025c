// The foot of a timber column as the calculation runs it: a compression joint H9 of the
// connection module ("anschluss" "Art": 0 a steel formed part, otherwise the column on a sill)
// and the sill of a column position of the column program ("art", on that program's own
// keys). Everything the calculation reads is found and checked before anything is written;
// the formed part by the catalogue with a second pass for sign-dependent directions, the sill
// on the engine (session type 9).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "connection/calc/anschluss_calc.h"
#include "connection/calc/anschluss_keys_h9.h"

class CFormedPart;
class CFormedPartChoice;

class CCompressionCalc {
public:
    // `column`: a position of the column program, else a native compression joint.
    CCompressionCalc(CAnschlussCalc& calc, bool column) : m_calc(calc), m_column(column) {}
    BOOL Run();

    // One load case as the input gives it (kN, kNm).
    struct SCase {
        std::int64_t index = 0;
        double az = 0, ax = 0, ay = 0, mx = 0, my = 0;
        int loadClass = 0;
        bool Loaded() const { return az != 0 || ax != 0 || ay != 0 || mx != 0 || my != 0; }
    };

private:
    bool FindInput();
    bool ReadCases();
    void ReadColumnMember(int k, const char* b, const char* h, const char* mat);
    bool SelectFormedPart(CFormedPart& part, CFormedPartChoice& choice);
    bool CalculateFormedPart();
    bool CheckDirections(const CFormedPartChoice& choice);
    bool CalculateOnEngine();
    void WriteColumnSummary(const char* shortText, const char* longText, double value) const;
    bool Refuse(const std::string& reason);

    CAnschlussCalc& m_calc;
    bool m_column;
    ZVHANDLE m_anschluss = 0;
    SColumnFootKeys m_keys;
    int m_art = 0;
    std::vector<SCase> m_cases;
};
