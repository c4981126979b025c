// A 4x4 transformation matrix (row-major, points as column vectors): the local frames of
// planes and the rotations of point lists.
#pragma once

#include "framework/geometry/gx_punkt.h"

class CGXMatrix {
public:
    CGXMatrix() { SetIdentity(); }
    CGXMatrix(const CGXMatrix& m) { CopyElements(m); }
    CGXMatrix& operator=(const CGXMatrix& m) {
        CopyElements(m);
        return *this;
    }
    virtual ~CGXMatrix() = default;

    void SetIdentity();
    void CopyElements(const CGXMatrix& m);
    CGXMatrix operator*(const CGXMatrix& b) const;
    // Gauss-Jordan with full pivoting; FALSE for a singular matrix (out is then unusable).
    BOOL Invert(CGXMatrix& out) const;

    void SetRotationX(double a);
    void SetRotationY(double a);
    void SetRotationZ(double a);
    // A factor of (nearly) zero leaves its diagonal element at 1.
    void SetScale(double sx, double sy, double sz);
    void SetTranslation(double dx, double dy, double dz);
    void SetTranslation(const CGXPunkt& p) { SetTranslation(p.m_x, p.m_y, p.m_z); }

    // this = this · R for each angle x, y, z that is not (nearly) zero.
    void Rotate(double ax, double ay, double az);
    void Scale(double sx, double sy, double sz);
    void Translate(double dx, double dy, double dz);
    void Translate(const CGXPunkt& p) { Translate(p.m_x, p.m_y, p.m_z); }

    // Affine image of p; coordinates not above 1e-15 in size become exactly 0.
    CGXPunkt Transform(const CGXPunkt& p) const;

    virtual BOOL Read(std::istream& in);
    virtual BOOL Write(std::ostream& out) const;

    double m_Elem[4][4];
};
