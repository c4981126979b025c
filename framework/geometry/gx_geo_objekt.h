// Root of the 3D geometry value classes: a type code and the raw file form.
// The raw form is a plain run of little-endian doubles with no header; the reader must
// know which class it reads. It goes through standard streams; a read either takes
// every value it needs or reports FALSE and leaves the object as it was.
#pragma once

#include <iosfwd>

#include "platform/win/win_types.h"

// One absolute tolerance for every comparison of coordinates, lengths and parameters.
inline constexpr double kGeoTolerance = 1e-6;
// Pivots of matrix inversion and coordinates of transformed points are cleared below this.
inline constexpr double kMatrixTolerance = 1e-15;

// Type codes of the concrete classes (3 and 10 are unused; the matrix has none).
enum GXType : int {
    GX_GEOOBJEKT = 0,
    GX_PUNKT = 1,
    GX_DPUNKT = 2,
    GX_VEKTOR = 4,
    GX_GERADE = 5,
    GX_EBENE = 6,
    GX_POLYGON = 7,
    GX_FLAECHE = 8,
    GX_KREISBOGEN = 9,
    GX_VIELECK = 11,
};

class CGXGeoObjekt {
public:
    CGXGeoObjekt() = default;
    CGXGeoObjekt(const CGXGeoObjekt&) = default;
    CGXGeoObjekt& operator=(const CGXGeoObjekt&) { return *this; }  // the type code stays
    virtual ~CGXGeoObjekt() = default;

    // The root holds no coordinates: reading and writing transfer nothing.
    virtual BOOL Read(std::istream&) { return TRUE; }
    virtual BOOL Write(std::ostream&) const { return TRUE; }

    int m_nType = GX_GEOOBJEKT;
};
