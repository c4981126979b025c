// What a printed picture shows of a 2D graph: its texts at least the smallest printed height.
// A text grown to that height keeps one side of its box where it stood: the side that leaves
// the grown text clear of the lines and texts around it, its own choice (`GraphShape::growU`,
// `growV`) when that is clear, else the first clear side (foot, top, left, right, middle),
// and where no side is, the nearest place, a little along the text or across it, that is
// clear. A text that touches a line or a text as drawn is moved the same way; one that finds
// no clear place stays where it was drawn. Once all are grown, a text that still touches a
// line or a text is moved again the same way where it can be: one placed before a text grew
// into it makes way. A view fitted to the drawing takes in the texts.
#pragma once

#include <vector>

#include "platform/vistrom/scene_2d.h"
#include "platform/win/export.h"

class CPlotarin2D;

struct PrintedScene {
    std::vector<GraphObject> objects;
    GraphRect view;
};

// The graph printed `width` × `height` pixels, where `minTextPixels` is the smallest text.
ZEV_API PrintedScene PrintedSceneOf(const CPlotarin2D& graph, int width, int height, double minTextPixels);
