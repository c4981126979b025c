// A 3D sketch body: a list of planar faces drawn on a 3D graph in one colour, built from
// prisms of regular sections (bolts with head, washers and nut).
#pragma once

#include <vector>

#include "framework/helpers/helper_types.h"
#include "platform/win/win_types.h"

class CPlotarin3D;

// The colour that leaves the graph's current style as it is.
inline constexpr int kSketchBodyKeepStyle = -16777217;

class SketchBody3D {
public:
    SketchBody3D(CPlotarin3D* graph, int colour, BYTE flag)
        : m_graph(graph), m_colour(colour), m_flag(flag) {}

    // Adds the faces of a bolt from p1 (head side) to p2 (nut side), dimensions as the 2D
    // bolt sketch; FALSE (nothing added) for an unknown size or coinciding points.
    BOOL AddBolt(int size, int variant, XYZ p1, XYZ p2, double diameter);
    // Each face as one closed polygon, or its edges as segments with asLines; on the given
    // graph, else on the body's own. A face the graph refuses is skipped.
    void Draw(CPlotarin3D* graph, BOOL asLines);

    const std::vector<XYZVector>& Faces() const { return m_faces; }
    void Clear() { m_faces.clear(); }

private:
    // The side faces and the two end faces of a prism with a regular section of n corners
    // and radius r swept from a to b (end radius rb).
    void AddPrism(XYZ a, XYZ b, double r, double rb, int n);

    CPlotarin3D* m_graph;
    int m_colour;
    BYTE m_flag;
    std::vector<XYZVector> m_faces;
};
