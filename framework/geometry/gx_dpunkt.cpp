/*
 * Compares, reads and writes a point together with its value, which follows the coordinates in the
 * raw form.
 */
#include "framework/geometry/gx_dpunkt.h"

#include <cmath>

#include "framework/geometry/gx_raw_stream.h"

bool CGXDPunkt::operator==(const CGXDPunkt& p) const {
    // Values that differ by 5e-7 still match, since the tolerance is 1e-6.
    return CGXPunkt::operator==(p) && std::fabs(m_dValue - p.m_dValue) <= kGeoTolerance;
}

BOOL CGXDPunkt::Read(std::istream& in) {
    double v[4];
    if (!gx_raw::ReadDoubles(in, v, 4)) return FALSE;
    Set(v[0], v[1], v[2], v[3]);
    return TRUE;
}

BOOL CGXDPunkt::Write(std::ostream& out) const {
    const double v[4] = {m_x, m_y, m_z, m_dValue};
    return gx_raw::WriteDoubles(out, v, 4) ? TRUE : FALSE;
}
