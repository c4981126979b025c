// What a member record of a position stores of its material, worked from the material database
// itself: the values of the material's record for the code, with the size factors of
// EN 1995-1-1 for the member's section. The material database must be open.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "connection/design/family_base.h"
#include "framework/materials/mate_handler.h"

namespace stored_strengths {

inline double DatabaseValue(const CMateObj& m, const char* key) {
    return std::atof(m.GetProperty(key).c_str());
}

// EN 1995-1-1, 3.2(3) and 3.3(3): the size factor of solid timber below 150 mm and of glued
// laminated timber below 600 mm (sizes in cm here).
inline double ExpectedSizeFactor(const std::string& kind, double size) {
    if (size <= 0.0) return 1.0;
    if (kind == "NH" && size < 15.0) return std::min(std::pow(15.0 / size, 0.2), 1.3);
    if (kind == "BS" && size < 60.0) return std::min(std::pow(60.0 / size, 0.1), 1.1);
    return 1.0;
}

struct SStrengths {
    bool found = false;  // the database holds the material under the code
    std::string art;
    std::map<std::string, double> values;  // by the record's keys
};

// A timber ("Holz", sub-category "Natur- u. Brettschichtholz") or steel ("Stahl", "Baustahl")
// member of the material under the codes after the old one (norm 1 to 3), b x h in cm.
inline SStrengths Expected(const std::string& category, int norm, int nad, const std::string& name, double b,
                           double h) {
    SStrengths s;
    const bool steel = category == "Stahl";
    const CMateObj m = theMateHandler.GetMaterial(category, steel ? "Baustahl" : "Natur- u. Brettschichtholz",
                                                  CFamilyBase::CategoryCode(category, norm, nad), name);
    s.found = m.m_element != 0;
    if (steel) {
        const double fyk = DatabaseValue(m, "fyk");
        s.art = "Stahl";
        s.values = {{"EModul", DatabaseValue(m, "E")},
                    {"rho", 0.0},
                    {"ZulBieg", fyk},
                    {"ZulDruckP", fyk},
                    {"ZulDruckS", fyk},
                    {"ZulZugP", fyk},
                    {"ZulZugS", fyk},
                    {"ZulScher", fyk / std::sqrt(3.0)},
                    {"ZulSchub", fyk / std::sqrt(3.0)}};
        return s;
    }
    s.art = m.GetProperty("Art");
    const bool en1995 = norm == 2;
    s.values = {
        {"rho", DatabaseValue(m, "rho")},
        {"EModul", DatabaseValue(m, "E0")},
        {"ZulBieg", DatabaseValue(m, "fmk") * (en1995 ? ExpectedSizeFactor(s.art, h) : 1.0)},
        {"ZulDruckP", DatabaseValue(m, "fc0k")},
        {"ZulDruckS", DatabaseValue(m, "fc90k")},
        {"ZulZugP", DatabaseValue(m, "ft0k") * (en1995 ? ExpectedSizeFactor(s.art, std::max(b, h)) : 1.0)},
        {"ZulZugS", DatabaseValue(m, "ft90k")},
        {"ZulScher", DatabaseValue(m, "fvk")},
        {"ZulSchub", DatabaseValue(m, "fvk")}};
    return s;
}

}  // namespace stored_strengths
