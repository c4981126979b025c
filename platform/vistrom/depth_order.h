// The order in which a 3D picture paints its faces and line pieces (the painter's
// algorithm). The pieces come sorted from the farthest to the nearest by the depth of
// their centre; where two of them overlap in the picture, the one that lies wholly behind
// the other's plane (or the other wholly in front of its own) is painted first, whatever
// their centres say. Pieces in one plane keep the order they were drawn in, a line piece
// lying on a face comes after the face. What remains wrong: pieces that cut through each
// other or overlap in a cycle (there the centres decide), and scenes so crowded that the
// comparisons would exceed their budget (the rest keep the order of their centres).
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/vistrom/scene_3d.h"
#include "platform/vistrom/scene_renderer.h"
#include "platform/vistrom/vector_3d.h"
#include "platform/win/export.h"

struct DepthPiece {
    std::span<const GraphPoint3> points;  // a face's corners, or a line piece's two ends
    std::span<const PixelPoint> pixels;   // the same in the picture
    bool face = false;
    Vec3 normal;               // of a face, unit
    std::size_t recorded = 0;  // rank in the order of the calls
};

// Which way the viewer lies from a point.
struct DepthViewer {
    bool perspective = false;
    Vec3 towards;  // parallel: the direction towards the viewer
    Vec3 eye;      // perspective: the eye
    Vec3 From(Vec3 p) const { return perspective ? eye - p : towards; }
};

// The work one picture spends on ordering at most: pairs looked at, and the corners of
// the pairs compared.
inline constexpr std::size_t kMaxDepthWork = 8000000;

// Indices into `pieces` (given farthest first) in the order to paint them. `tolerance`:
// how far off a plane a point may lie and still count as in it.
ZEV_API std::vector<std::size_t> PaintingOrder(const std::vector<DepthPiece>& pieces,
                                               const DepthViewer& viewer, double tolerance, int width,
                                               int height);
