// What a 3D graph holds: the objects drawn, each one drawing operation with the colour and
// pick id it was drawn in, its defining points and its geometry broken down into plane
// faces, lines and labels. Everything is in world coordinates (after the frame of
// SetAxes3D), z up, so every picture of the scene shows the same bodies.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/inline_vector.h"
#include "platform/win/stable_blocks.h"
#include "platform/win/win_types.h"

using GraphPoint3 = std::array<float, 3>;
// The points of a face, a line or an object: four and fewer (a box's faces, a line's ends)
// without an allocation of their own, as a large model's view holds many thousands.
using GraphPoints3 = TInlineVector<GraphPoint3, 4>;

// Every edge of a face drawn black.
inline constexpr std::uint32_t kAllEdges = 0xFFFFFFFFu;

// A plane face. Faces of closed bodies wind counter-clockwise seen from outside, so a
// picture leaves out those that turn their back to the viewer; other faces show both sides.
struct GraphFace3D {
    GraphPoints3 points;
    std::uint32_t blackEdges = 0;  // bit k: the edge from point k to the next; kAllEdges: all
    bool closedBody = false;
    bool EdgeIsBlack(std::size_t k) const {
        return blackEdges == kAllEdges || (k < 32 && (blackEdges >> k) & 1u);
    }
};

// An open polyline in the object's colour, or black (a body's edges).
struct GraphLine3D {
    GraphPoints3 points;
    bool black = false;
};

enum class GraphLabelAlign { LowerLeft, BottomCentre };

// A text facing the viewer, anchored at a point of the scene.
struct GraphLabel3D {
    GraphPoint3 at{};
    std::string text;
    float height = 0.0f;     // in drawing units, above 0; else
    float pixelSize = 0.0f;  // a fixed size in pixels
    GraphLabelAlign align = GraphLabelAlign::LowerLeft;
};

struct GraphObject3D {
    int op = 0;  // dispatch id of the drawing operation
    COLORREF colour = 0;
    int pickId = 0;
    int tag = 0;
    GraphPoints3 points;  // the defining points (vectors for directions)
    std::string text;     // texts and labels as drawn
    std::vector<GraphFace3D> faces;
    std::vector<GraphLine3D> lines;
    std::vector<GraphLabel3D> labels;
};

// The objects of a scene in the order drawn. A model's view holds tens of thousands: they stay
// where they were made, never moved all at once into a larger block as the scene grows, and
// many share an allocation.
using GraphObjects3D = TStableBlocks<GraphObject3D, 256>;

// The view of the scene: the viewer looks from azimuth and elevation (degrees; azimuth
// from x towards y, elevation above the xy plane). Perspective 0 projects parallel; a
// value above 0 puts the eye at that many half-diagonals of the scene's box from its
// centre (at least 1.5).
struct GraphCamera3D {
    float azimuth = -60.0f;
    float elevation = 30.0f;
    float zoom = 1.0f;
    float panX = 0.0f;  // fractions of the picture's width, to the right
    float panY = 0.0f;  // fractions of the picture's height, upwards
    float perspective = 0.0f;
    friend bool operator==(const GraphCamera3D&, const GraphCamera3D&) = default;
};
