#include "connection/design/querzug.h"

#include <cmath>

const CQuerzug::SField CQuerzug::kFields[20] = {
    {"R90d_H", &CQuerzug::R90d_H},         {"R90d_N", &CQuerzug::R90d_N},
    {"Ft90d_H", &CQuerzug::Ft90d_H},       {"Ft90d_N", &CQuerzug::Ft90d_N},
    {"rel_R90d_H", &CQuerzug::rel_R90d_H}, {"rel_R90d_N", &CQuerzug::rel_R90d_N},
    {"Ft90d_H_V0", &CQuerzug::Ft90d_H_V0}, {"Ft90d_H_V1", &CQuerzug::Ft90d_H_V1},
    {"Ft90d_H_V2", &CQuerzug::Ft90d_H_V2}, {"Ft90d_H_V3", &CQuerzug::Ft90d_H_V3},
    {"Ft90d_H_V4", &CQuerzug::Ft90d_H_V4}, {"Ft90d_H_V5", &CQuerzug::Ft90d_H_V5},
    {"Ft90d_N_V0", &CQuerzug::Ft90d_N_V0}, {"Ft90d_N_V1", &CQuerzug::Ft90d_N_V1},
    {"Ft90d_N_V2", &CQuerzug::Ft90d_N_V2}, {"Ft90d_N_V3", &CQuerzug::Ft90d_N_V3},
    {"Ft90d_N_V4", &CQuerzug::Ft90d_N_V4}, {"Ft90d_N_V5", &CQuerzug::Ft90d_N_V5},
    {"kein_H", &CQuerzug::kein_H},         {"kein_N", &CQuerzug::kein_N},
};

namespace {

bool IsFlag(const char* key) {
    return key[0] == 'k';
}

}  // namespace

void CQuerzug::Reset() {
    for (const SField& f : kFields) this->*f.value = 0;
    kein_H = kein_N = 1.0;
}

void CQuerzug::ReadData(ZVHANDLE element, const std::string& childName) {
    const ZVHANDLE e = ZVDOM_FindFirstChild(element, childName);
    if (e == 0) return;
    for (const SField& f : kFields)
        this->*f.value =
            IsFlag(f.key) ? static_cast<double>(ZVDOM_GetInt(e, f.key)) : ZVDOM_GetDouble(e, f.key);
}

void CQuerzug::WriteData(ZVHANDLE element, const std::string& childName) const {
    if (element == 0) return;
    ZVHANDLE e = ZVDOM_FindFirstChild(element, childName);
    if (e == 0) e = ZVDOM_AddChildElement(element, childName);
    if (e == 0) return;
    for (const SField& f : kFields) {
        const double v = this->*f.value;
        if (!IsFlag(f.key)) {
            ZVDOM_SetDouble(e, f.key, v);
        } else {
            // Truncated toward zero; a value beyond the integers is no flag value and stores 0.
            const double whole = std::trunc(v);
            ZVDOM_SetInt(e, f.key, std::fabs(whole) < 9.0e18 ? static_cast<std::int64_t>(whole) : 0);
        }
    }
}
