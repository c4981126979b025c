// Base of the bounded areas that lie in their plane (polygon areas, circular arcs).
#pragma once

#include <vector>

#include "framework/geometry/gx_ebene.h"

class CGXFlaeche : public CGXEbene {
public:
    CGXFlaeche() { m_nType = GX_FLAECHE; }
    CGXFlaeche(const CGXFlaeche& f) : CGXEbene(f) { m_nType = GX_FLAECHE; }
    CGXFlaeche& operator=(const CGXFlaeche& f) {
        CGXEbene::Set(f);
        return *this;
    }

    virtual BOOL IsEmpty() const { return FALSE; }
    // param: the position along the boundary (edge parameter or angle).
    virtual BOOL IsOnBoundary(const CGXPunkt& /*p*/, double* /*param*/, BOOL /*bCheck*/) const {
        return FALSE;
    }
    // Appends nothing in the base; returns the number of boundary crossings.
    virtual int IntersectLine(const CGXGerade& /*line*/, std::vector<CGXPunkt>& /*points*/) const {
        return 0;
    }
    virtual BOOL Contains(const CGXPunkt& /*p*/) const { return FALSE; }
    virtual CGXPunkt GetCenter() const { return m_Origin; }
};
