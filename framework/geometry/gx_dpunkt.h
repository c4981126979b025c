// A point that carries one value, e.g. the bulge of the polygon edge starting there.
#pragma once

#include "framework/geometry/gx_punkt.h"

// Extends the plain point by a value that construction, assignment, comparison and the raw form
// carry along with the coordinates.
class CGXDPunkt : public CGXPunkt {
public:
    // The type code is set in the constructor body, which runs after the base constructor, so
    // GX_DPUNKT is what remains.
    CGXDPunkt() { m_nType = GX_DPUNKT; }
    CGXDPunkt(const CGXDPunkt& p) : CGXPunkt(p), m_dValue(p.m_dValue) { m_nType = GX_DPUNKT; }
    CGXDPunkt(const CGXPunkt& p, double value) : CGXPunkt(p), m_dValue(value) { m_nType = GX_DPUNKT; }
    CGXDPunkt(double x, double y, double z, double value) : CGXPunkt(x, y, z), m_dValue(value) {
        m_nType = GX_DPUNKT;
    }
    CGXDPunkt(const double xyz[3], double value) : CGXDPunkt(xyz[0], xyz[1], xyz[2], value) {}

    CGXDPunkt& operator=(const CGXDPunkt& p) {
        Set(p, p.m_dValue);
        return *this;
    }
    using CGXPunkt::Set;
    // The overloads declared here would hide the base ones without the using declaration. An
    // inherited Set given coordinates only moves the point and keeps m_dValue.
    void Set(const CGXPunkt& p, double value) {
        CGXPunkt::Set(p);
        m_dValue = value;
    }
    void Set(double x, double y, double z, double value) {
        CGXPunkt::Set(x, y, z);
        m_dValue = value;
    }
    void Set(const double xyz[3], double value) { Set(xyz[0], xyz[1], xyz[2], value); }

    bool operator==(const CGXDPunkt& p) const;
    bool operator!=(const CGXDPunkt& p) const { return !(*this == p); }

    // The value of the left operand is kept.
    CGXDPunkt operator+(const CGXPunkt& p) const { return {CGXPunkt::operator+(p), m_dValue}; }
    // (5,5,0) with value 2 minus (1,1,0) gives (4,4,0), still with value 2.
    CGXDPunkt operator-(const CGXPunkt& p) const { return {CGXPunkt::operator-(p), m_dValue}; }

    BOOL Read(std::istream& in) override;
    BOOL Write(std::ostream& out) const override;

    double m_dValue = 0.0;
};
