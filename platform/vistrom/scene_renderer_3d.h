// Draws a 3D graph's scene through a painter, so that the EMF, PNG, SVG and BMP pictures
// come from one walk over the scene and show the same thing.
//
// Projection. With azimuth a and elevation e of the camera, the direction towards the
// viewer is d = (cos e·cos a, cos e·sin a, sin e), the picture's right r = (−sin a, cos a, 0)
// and its up u = d × r. Let c be the centre and R the half-diagonal of the box around
// every point drawn. Parallel: a point p goes to (q·r, q·u) with q = p − c. Perspective
// (factor f > 0): the eye stands at c + D·d with D = max(f, 1.5)·R, and p goes to
// (q·r, q·u)·D / (D − q·d). The rectangle around the projected points is fitted into the
// picture like a 2D view (one scale, centred, 3 % margin), then scaled by the zoom about
// the picture's centre and moved by the pan (fractions of width and height, x right,
// y up).
//
// Hidden surfaces by the painter's algorithm: faces and line pieces are painted from the
// farthest to the nearest by the depth q·d of their centre, after leaving out the faces of
// closed bodies that turn their back to the eye; where two overlap in the picture and one
// lies wholly behind the other's plane, that one goes first (depth_order.h). What it gets
// wrong: faces that cut through each other (say a bolt through a member) or overlap in a
// cycle are ordered by their centres alone, so one hides the other wholly where each
// should hide part; so are all pieces beyond the budget of comparisons. Labels are drawn
// last, over everything, facing the viewer; the fit holds their points, and a label that
// would run over the picture's edge is moved inside.
//
// Shading: a face's colour times 0.55 + 0.45·|n·l|, n its unit normal and l the unit
// vector towards the viewer (d; in perspective from the face's centre to the eye), so a
// face seen square-on shows its colour; sharp edges black. Colours use the low 24 bits.
//
// Skipped, never drawn as garbage: points that are not finite (the faces, line pieces and
// labels holding them), faces of no area, labels taller than the picture, and everything
// beyond kMaxPicturePrimitives.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/vistrom/scene_3d.h"
#include "platform/vistrom/scene_renderer.h"

// Faces and line pieces one picture draws at most; the rest of a larger scene is left out.
inline constexpr std::size_t kMaxPicturePrimitives = 200000;

// Labels lower than `minTextPixels` are drawn at that height.
void RenderScene3D(const GraphObjects3D& objects, const GraphCamera3D& camera, IGraphPainter& painter,
                   int width, int height, double minTextPixels = 0.0);
