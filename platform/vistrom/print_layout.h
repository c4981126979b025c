// What a printed picture shows of a 2D graph: its texts at least the smallest printed height.
// A text grown to that height keeps one side of its box where it stood: the side that leaves
// the grown text clear of the lines and texts around it, its own choice (`GraphShape::growU`,
// `growV`) when that is clear, else the first clear side (foot, top, left, right, middle),
// and where no side is, the nearest place, a little along the text or across it, that is
// clear. A text that touches a line or a text drawn before it is moved the same way (texts
// keep a blank between them, `kPrintedTextGap`, and one from lines, `kPrintedLineGap`, but for
// their own dimension's ticks or leader and a circle drawn about their number); one that finds
// no clear place stays where it was drawn, and a leader's end follows its text. Once all are grown and
// placed, a text that still touches a line or another text is moved again the same way where it can be: of
// two that meet, the one that has room makes way. A line may pass through the wide blanks between a text's
// words (a wall's number in its circle, its length beside it), never through a single blank. A text is moved
// the same way off a face drawn filled (a member, a plate; not one in the paper's white), where it could not
// be read, but a text written on a face (`DrawText`, a part's name on its section) labels that face and is
// not moved off it (a dimension's or an arrow's text never does). A view fitted to the drawing takes in the
// texts. Symbols drawn at a size (`GraphObject::sizedSymbol`: supports, direction marks) are drawn at least
// at the smallest text's size first, so that the texts keep clear of them too.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/vistrom/scene_2d.h"
#include "platform/win/export.h"

class CPlotarin2D;

// The blank two printed texts keep between their glyphs, as a share of the larger one's
// height: two that stand closer read as one text, as do two whose boxes meet edge to edge
// (their glyphs a quarter of a height apart).
inline constexpr double kPrintedTextGap = 0.35;
// The blank a printed text keeps between its glyphs and a line, as a share of its height: a
// line that only grazes the glyphs reads as striking them through.
inline constexpr double kPrintedLineGap = 0.12;

// The operations that draw a dimension (`DrawDimension`, `DrawDimensionS`): their line, ticks
// and text are one object.
inline constexpr bool IsDimensionOp(int op) {
    return op == 11 || op == 12;
}
// The operation that writes a text at the end of a leader (`DrawLeaderText`): a leader and its
// text are one object, the leader's end at a corner of the text's foot.
inline constexpr int kLeaderTextOp = 101;

struct PrintedScene {
    std::vector<GraphObject> objects;
    GraphRect view;
};

// The stretches of a text that carry ink, as fractions of its width from its start: its
// words, without the wide blanks (two and more) between them; a single blank between two
// words is part of the text's line, which no line may cross.
ZEV_API std::vector<std::pair<double, double>> TextInkRuns(std::string_view text);

// The graph printed `width` × `height` pixels, where `minTextPixels` is the smallest text.
// A full circle (`GraphShape::fullCircle`) keeps of its 5° corners every second, third … one,
// as few as keep its outline within `flatness` pixels of theirs, at least eight; 0 keeps all.
ZEV_API PrintedScene PrintedSceneOf(const CPlotarin2D& graph, int width, int height, double minTextPixels,
                                    double flatness = 0.0);
