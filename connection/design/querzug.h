// The result record of the check for tension perpendicular to the grain at a support of
// a main member (H) and a secondary member (N): resistances, tension forces, utilisations
// and the flags that say a member needs no check. Stored as the result child "Querzug".
#pragma once

#include <string>

#include "platform/zvdom/zvdom.h"

class CQuerzug {
public:
    CQuerzug() { Reset(); }
    CQuerzug(const CQuerzug& other) = default;
    CQuerzug& operator=(const CQuerzug& other) = default;

    void Reset();
    // Reads the child of that name when it exists; nothing changes otherwise.
    void ReadData(ZVHANDLE element, const std::string& childName);
    void WriteData(ZVHANDLE element, const std::string& childName) const;

    double R90d_H, R90d_N;
    double Ft90d_H, Ft90d_N;
    double rel_R90d_H, rel_R90d_N;
    double Ft90d_H_V0, Ft90d_H_V1, Ft90d_H_V2, Ft90d_H_V3, Ft90d_H_V4, Ft90d_H_V5;
    double Ft90d_N_V0, Ft90d_N_V1, Ft90d_N_V2, Ft90d_N_V3, Ft90d_N_V4, Ft90d_N_V5;
    double kein_H, kein_N;  // flags, stored as integers

private:
    struct SField {
        const char* key;
        double CQuerzug::*value;
    };
    static const SField kFields[20];
};
