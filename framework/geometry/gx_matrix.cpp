/*
 * Transformations are composed by multiplying from the right, so the step added last acts first on
 * a point. Rotate, Scale and Translate build an elementary matrix with the matching Set method,
 * which starts from the identity, and multiply it on. Transform applies the result to a point, and
 * Invert gives the way back by elimination on its own copies.
 */
#include "framework/geometry/gx_matrix.h"

#include <cmath>
#include <utility>

#include "framework/geometry/gx_raw_stream.h"

namespace {

using Elements = double[4][4];

void SwapRows(Elements& m, int a, int b) {
    for (int j = 0; j < 4; ++j) std::swap(m[a][j], m[b][j]);
}

void SwapColumns(Elements& m, int a, int b) {
    for (int i = 0; i < 4; ++i) std::swap(m[i][a], m[i][b]);
}

// Removes rounding residue, such as the 6e-17 that cos(π/2) yields, so that such coordinates
// become exactly 0.
double ClearTiny(double v) {
    return std::fabs(v) <= kMatrixTolerance ? 0.0 : v;
}

}  // namespace

void CGXMatrix::SetIdentity() {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) m_Elem[i][j] = i == j ? 1.0 : 0.0;
}

void CGXMatrix::CopyElements(const CGXMatrix& m) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) m_Elem[i][j] = m.m_Elem[i][j];
}

// The product grows in c while both operands stay intact, which is what lets callers write *this =
// *this * r.
CGXMatrix CGXMatrix::operator*(const CGXMatrix& b) const {
    CGXMatrix c;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) sum += m_Elem[i][k] * b.m_Elem[k][j];
            c.m_Elem[i][j] = sum;
        }
    }
    return c;
}

// inv receives the row operations that reduce work to the identity. A singular matrix does not
// stop the loop; it turns ok to FALSE and out is still overwritten. Since work is a copy and out
// is assigned last, out may be this matrix itself.
BOOL CGXMatrix::Invert(CGXMatrix& out) const {
    CGXMatrix work(*this);
    CGXMatrix inv;
    Elements& a = work.m_Elem;
    Elements& b = inv.m_Elem;
    int perm[4] = {0, 1, 2, 3};
    BOOL ok = TRUE;
    for (int q = 0; q < 4; ++q) {
        // Full pivoting: the largest remaining element, the first in row-major order on ties.
        int row = -1;
        int col = -1;
        double best = 0.0;
        for (int i = q; i < 4; ++i) {
            for (int j = q; j < 4; ++j) {
                if (std::fabs(a[i][j]) > best) {
                    best = std::fabs(a[i][j]);
                    row = i;
                    col = j;
                }
            }
        }
        if (row < 0) {
            ok = FALSE;
        } else {
            if (row != q) {
                SwapRows(a, q, row);
                SwapRows(b, q, row);
            }
            // A column exchange is repeated in b and noted in perm for the undo at the end. For
            // diag(1, 2, 1, 1) the first pivot is the 2, so perm[0] = 1 and b becomes diag(0.5, 1,
            // 1, 1); the undo makes it diag(1, 0.5, 1, 1).
            if (col != q) {
                SwapColumns(a, q, col);
                SwapColumns(b, q, col);
                perm[q] = col;
            }
        }
        const double p = a[q][q];
        if (std::fabs(p) <= kMatrixTolerance) {
            ok = FALSE;
        } else {
            for (int j = 0; j < 4; ++j) {
                a[q][j] /= p;
                b[q][j] /= p;
            }
        }
        for (int s = 0; s < 4; ++s) {
            if (s == q) continue;
            // Saved before the inner loop, which overwrites a[s][q] itself at j = q.
            const double f = a[s][q];
            for (int j = 0; j < 4; ++j) {
                b[s][j] -= f * b[q][j];
                a[s][j] -= f * a[q][j];
            }
        }
    }
    // Undo the column exchanges: the accumulator holds P⁻¹·A⁻¹·P.
    for (int q = 3; q >= 0; --q) {
        if (perm[q] == q) continue;
        SwapRows(b, q, perm[q]);
        SwapColumns(b, q, perm[q]);
    }
    for (int q = 0; q < 4; ++q)
        if (std::fabs(a[q][q]) <= kMatrixTolerance) ok = FALSE;
    out = inv;
    return ok;
}

// A positive angle turns y towards z. SetRotationY turns z towards x and SetRotationZ x towards y,
// which is why the minus sign sits below the diagonal in the Y case.
void CGXMatrix::SetRotationX(double a) {
    SetIdentity();
    const double c = std::cos(a);
    const double s = std::sin(a);
    m_Elem[1][1] = c;
    m_Elem[1][2] = -s;
    m_Elem[2][1] = s;
    m_Elem[2][2] = c;
}

void CGXMatrix::SetRotationY(double a) {
    SetIdentity();
    const double c = std::cos(a);
    const double s = std::sin(a);
    m_Elem[0][0] = c;
    m_Elem[0][2] = s;
    m_Elem[2][0] = -s;
    m_Elem[2][2] = c;
}

void CGXMatrix::SetRotationZ(double a) {
    SetIdentity();
    const double c = std::cos(a);
    const double s = std::sin(a);
    m_Elem[0][0] = c;
    m_Elem[0][1] = -s;
    m_Elem[1][0] = s;
    m_Elem[1][1] = c;
}

void CGXMatrix::SetScale(double sx, double sy, double sz) {
    SetIdentity();
    const double f[3] = {sx, sy, sz};
    // An ignored zero factor keeps its axis from collapsing: (2, 0, 1) gives the diagonal 2, 1, 1,
    // 1.
    for (int i = 0; i < 3; ++i)
        if (std::fabs(f[i]) > kGeoTolerance) m_Elem[i][i] = f[i];
}

void CGXMatrix::SetTranslation(double dx, double dy, double dz) {
    SetIdentity();
    m_Elem[0][3] = dx;
    m_Elem[1][3] = dy;
    m_Elem[2][3] = dz;
}

// The product is this·Rx·Ry·Rz, so a point is turned about z first, then y, then x. r can be
// reused because the SetRotation methods reset it.
void CGXMatrix::Rotate(double ax, double ay, double az) {
    CGXMatrix r;
    if (std::fabs(ax) > kGeoTolerance) {
        r.SetRotationX(ax);
        *this = *this * r;
    }
    if (std::fabs(ay) > kGeoTolerance) {
        r.SetRotationY(ay);
        *this = *this * r;
    }
    if (std::fabs(az) > kGeoTolerance) {
        r.SetRotationZ(az);
        *this = *this * r;
    }
}

void CGXMatrix::Scale(double sx, double sy, double sz) {
    CGXMatrix s;
    s.SetScale(sx, sy, sz);
    *this = *this * s;
}

// The shift is measured along the matrix's own axes: after scaling by 2, Translate(1, 0, 0) puts
// the origin at (2, 0, 0).
void CGXMatrix::Translate(double dx, double dy, double dz) {
    CGXMatrix t;
    t.SetTranslation(dx, dy, dz);
    *this = *this * t;
}

// The bottom row is ignored and nothing is divided by w, so the matrix must be affine, with 0, 0,
// 0, 1 at the bottom.
CGXPunkt CGXMatrix::Transform(const CGXPunkt& p) const {
    double r[3];
    for (int i = 0; i < 3; ++i) {
        r[i] = ClearTiny(m_Elem[i][0] * p.m_x + m_Elem[i][1] * p.m_y + m_Elem[i][2] * p.m_z + m_Elem[i][3]);
    }
    return CGXPunkt(r);
}

BOOL CGXMatrix::Read(std::istream& in) {
    double v[16];
    if (!gx_raw::ReadDoubles(in, v, 16)) return FALSE;
    // v[7] lands in row 1, column 3. The elements change only after all sixteen values have been
    // read.
    for (int k = 0; k < 16; ++k) m_Elem[k / 4][k % 4] = v[k];
    return TRUE;
}

BOOL CGXMatrix::Write(std::ostream& out) const {
    return gx_raw::WriteDoubles(out, &m_Elem[0][0], 16) ? TRUE : FALSE;
}
