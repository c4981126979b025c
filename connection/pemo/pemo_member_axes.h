// Directions of the members of a space-frame model: the direction matrix a member's three
// angles give, the angle between two members meeting at a node, and the transformation of
// force and moment triples by such a matrix.
#pragma once

#include <array>

// Rows: the member's local x (start towards end), y and z axes in the model's global axes.
using PemoAxes = std::array<double, 9>;

// The direction matrix of twist (about the member's own axis), inclination and plan angle.
PemoAxes MemberAxes(double twist, double inclination, double plan);

// Compares members meeting at a node with one stored as the reference. Each check keeps one
// of its own, so that no other check can replace the reference between its comparisons.
class CPemoMemberAngle {
public:
    // Mode 0 stores the member as the reference (angle 0, result -1); any other mode compares
    // the member with the reference: the angle between both, taken from the node outwards
    // (0 the same way, pi continuing each other), signed by the side of the reference's local
    // z axis; the result is +1 or -1 when both local y axes are parallel or opposite (both
    // members lie in one plane of the reference), else 0. A sense is +1 when the node is the
    // member's start node, else -1.
    int Compare(int mode, int sense, double twist, double inclination, double plan, double* angle);

private:
    double m_sense = 1.0;
    PemoAxes m_axes{1, 0, 0, 0, 1, 0, 0, 0, 1};
};

// Replaces each triple of `values` by its product with the matrix (mode 1) or with its
// transpose (mode -1); `count` values, a multiple of 3. Returns the number of values done.
int TransformTriples(double* values, const PemoAxes& matrix, int count, int mode);
