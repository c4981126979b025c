// The texts of a document's picture as they stand on paper: a text must not touch another
// text (they keep a blank of `kPrintedTextGap` between them), no drawn line may run through
// or touch its words (`kPrintedLineGap`), a dimension's or an arrow's text may not stand on a filled face, it
// must lie wholly inside the picture and be no smaller than the document's smallest text. Read from the
// drawing's records (the graph's texts with their boxes, its lines and outlines) as the picture prints them,
// scaled to the size the document prints it at. A dimension's text stands beside its own dimension
// (`DimensionFindings`), and no other text stands in a dimension's band, where it reads as one of
// its numbers. A part's name stays on the part it names where the part can hold it. A value
// of a dimension, an arrow or a moment stands nearer its own line, arrow or arc than any
// other's (`NearnessFindings`). A dimension's number that is a length is the length its line
// measures (`LengthFindings`).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/print_layout.h"
#include "platform/vistrom/scene_2d.h"
#include "platform/vistrom/scene_renderer.h"

namespace picture_texts {

// A picture as it was saved for a document (the scene as it prints) and where the document
// prints it.
struct SPicture {
    std::string name;
    std::vector<GraphObject> objects;
    std::vector<GraphObject> drawn;  // the objects as drawn, before the print layout moved texts
    GraphRect view;
    int clientWidth = CPlotarin2D::kDefaultWidth;
    int clientHeight = CPlotarin2D::kDefaultHeight;
    double printedMm = 150.0;  // the width the document prints it at
};

inline SPicture Snapshot(const CPlotarin2D& graph, const PrintedScene& printed, std::string name) {
    SPicture p;
    p.name = std::move(name);
    p.objects = printed.objects;
    p.drawn = graph.Objects();
    p.view = printed.view;
    p.clientWidth = std::max(graph.GetClientWidth(), 1);
    p.clientHeight = std::max(graph.GetClientHeight(), 1);
    p.printedMm = graph.PrintedWidth() > 0.0 ? 10.0 * graph.PrintedWidth() : 150.0;
    return p;
}

// Parts of the text's em box its glyphs take: the metafile sets texts by the bottom of
// their cell, so digits and capitals stand from about a sixth of the em to near its top.
inline constexpr double kGlyphBottom = 0.17, kGlyphTop = 0.92, kGlyphSide = 0.03;
inline constexpr double kPointMm = 25.4 / 72.0;

struct SPoint {
    double x = 0, y = 0;
};

// A text on paper: its anchor (lower left), direction, em height and width, all in mm.
struct SText {
    const GraphShape* shape = nullptr;
    SPoint anchor;
    double cosA = 1, sinA = 0, height = 0, width = 0;
    SPoint At(double u, double v) const {
        return {anchor.x + u * cosA - v * sinA, anchor.y + u * sinA + v * cosA};
    }
    SPoint Local(SPoint p) const {
        const double dx = p.x - anchor.x, dy = p.y - anchor.y;
        return {dx * cosA + dy * sinA, -dx * sinA + dy * cosA};
    }
    double U0() const { return kGlyphSide * height; }
    double U1() const { return width - kGlyphSide * height; }
    double V0() const { return kGlyphBottom * height; }
    double V1() const { return kGlyphTop * height; }
    std::array<SPoint, 4> Glyphs() const {
        return {At(U0(), V0()), At(U1(), V0()), At(U1(), V1()), At(U0(), V1())};
    }
};

// Whether the segment enters the rectangle [u0,u1]x[v0,v1] (local frame), by clipping it.
inline bool SegmentEnters(SPoint a, SPoint b, double u0, double u1, double v0, double v1) {
    double t0 = 0, t1 = 1;
    const double du = b.x - a.x, dv = b.y - a.y;
    const double p[4] = {-du, du, -dv, dv};
    const double q[4] = {a.x - u0, u1 - a.x, a.y - v0, v1 - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    return true;
}

// The depth two convex quadrilaterals reach into each other (≤ 0: apart or only touching).
inline double Overlap(const std::array<SPoint, 4>& a, const std::array<SPoint, 4>& b) {
    double depth = 1e300;
    for (const auto* poly : {&a, &b}) {
        for (int i = 0; i < 4; ++i) {
            const SPoint p = (*poly)[i], q = (*poly)[(i + 1) % 4];
            double nx = -(q.y - p.y), ny = q.x - p.x;
            const double len = std::hypot(nx, ny);
            if (len == 0) continue;
            nx /= len, ny /= len;
            double a0 = 1e300, a1 = -1e300, b0 = 1e300, b1 = -1e300;
            for (const SPoint& s : a)
                a0 = std::min(a0, s.x * nx + s.y * ny), a1 = std::max(a1, s.x * nx + s.y * ny);
            for (const SPoint& s : b)
                b0 = std::min(b0, s.x * nx + s.y * ny), b1 = std::max(b1, s.x * nx + s.y * ny);
            depth = std::min(depth, std::min(a1, b1) - std::max(a0, b0));
        }
    }
    return depth;
}

// The operation that writes a text by itself (`DrawText`).
inline constexpr int kDrawTextOp = 7;

// Whether the middle of one of the text's words (wide blanks apart) lies inside the face.
inline bool WordIn(const SText& t, const std::vector<SPoint>& face) {
    for (const auto& [from, to] : TextInkRuns(t.shape->text)) {
        const SPoint m = t.At((from + to) / 2 * t.width, (t.V0() + t.V1()) / 2);
        bool in = false;
        for (std::size_t i = 0, j = face.size() - 1; i < face.size(); j = i++) {
            const SPoint& a = face[i];
            const SPoint& b = face[j];
            if ((a.y > m.y) != (b.y > m.y) && m.x < (b.x - a.x) * (m.y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        if (in) return true;
    }
    return false;
}

inline std::string Mm(SPoint p) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f) mm", p.x, p.y);
    return buffer;
}

// Where a picture's points and texts stand on paper: mm from its lower left corner, y up.
struct SPaper {
    ViewMapping map;
    double mmPerPixel, heightMm, k;  // k: mm per drawing unit
    explicit SPaper(const SPicture& picture)
        : map(FitViewToPicture(picture.view, picture.clientWidth, picture.clientHeight)),
          mmPerPixel(picture.printedMm / picture.clientWidth),
          heightMm(picture.clientHeight * mmPerPixel),
          k(map.scale * mmPerPixel) {}
    SPoint operator()(GraphPoint p) const {
        const PixelPoint px = map.Map(p);
        return SPoint{px.x * mmPerPixel, heightMm - px.y * mmPerPixel};
    }
    SText Text(const GraphShape& shape) const {
        SText t;
        t.shape = &shape;
        const double rad = shape.angle * std::numbers::pi / 180.0;
        t.cosA = std::cos(rad), t.sinA = std::sin(rad);
        t.anchor = (*this)(shape.points[0]);
        t.height = shape.height * k, t.width = shape.width * k;
        return t;
    }
};

inline constexpr std::size_t kNone = static_cast<std::size_t>(-1);

inline double DistanceToSegment(SPoint p, SPoint a, SPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Whether the point lies in the text's glyphs, or else how far from them.
inline double DistanceToGlyphs(const SText& t, SPoint p) {
    const SPoint l = t.Local(p);
    const double du = std::max({t.U0() - l.x, 0.0, l.x - t.U1()});
    const double dv = std::max({t.V0() - l.y, 0.0, l.y - t.V1()});
    return std::hypot(du, dv);
}

// A drawn line on paper: the object it belongs to, the dimension or leader it is drawn with and
// the circle it is part of, if any.
struct SSegment {
    SPoint a, b;
    std::size_t object, owner, circle;
    bool leader;  // the leader of a text written at its end
    bool shaft;   // the shaft of an arrow (`DrawArrow`)
};

// How far the segment passes from the text's glyphs (0 where it enters them).
inline double SegmentToGlyphs(const SText& t, SPoint a, SPoint b) {
    if (SegmentEnters(t.Local(a), t.Local(b), t.U0(), t.U1(), t.V0(), t.V1())) return 0;
    double d = std::min(DistanceToGlyphs(t, a), DistanceToGlyphs(t, b));
    for (const SPoint& c : t.Glyphs()) d = std::min(d, DistanceToSegment(c, a, b));
    return d;
}

// The operations that draw an arrow with its value beside it (`DrawArrow`, `DrawLineLoad`,
// `DrawMoment`).
inline constexpr int kArrowOp = 22;
inline constexpr bool IsArrowOp(int op) {
    return op == kArrowOp || op == 23 || op == 102;
}

// A full circle on paper: its corners, middle and radius.
struct SCircle {
    std::vector<SPoint> ring;
    SPoint centre;
    double radius = 0;
    std::size_t object = kNone;
};

// A picture's texts, lines, circles and filled faces on paper.
struct SLines {
    std::vector<SText> texts;
    std::vector<std::size_t> textOwner;  // the dimension or leader a text is written with
    std::vector<std::size_t> textArrow;  // the arrow a text is the value of
    std::vector<bool> written;           // by `DrawText`
    std::vector<SSegment> lines;
    std::vector<SCircle> circles;
    std::vector<std::vector<SPoint>> faces;
    // A text may stand close to its own dimension's ticks or leader, and to those of another
    // dimension drawn in the same place (two spans of a chain share a tick).
    bool OwnSegment(const SSegment& s, std::size_t text) const {
        const std::size_t own = textOwner[text];
        if (own == kNone || s.owner == kNone) return false;
        if (s.owner == own) return true;
        const auto same = [](SPoint p, SPoint q) { return std::hypot(p.x - q.x, p.y - q.y) < 1e-6; };
        return std::any_of(lines.begin(), lines.end(), [&](const SSegment& o) {
            return o.owner == own &&
                   ((same(o.a, s.a) && same(o.b, s.b)) || (same(o.a, s.b) && same(o.b, s.a)));
        });
    }
    // A circle drawn about one of a text's words, no larger than a text or two: a wall's number.
    bool Frames(const SCircle& c, const SText& t) const {
        if (c.radius > 1.5 * t.height) return false;
        const auto runs = TextInkRuns(t.shape->text);
        return std::any_of(runs.begin(), runs.end(), [&](const std::pair<double, double>& run) {
            const SPoint m = t.At((run.first + run.second) / 2 * t.width, (t.V0() + t.V1()) / 2);
            return std::hypot(m.x - c.centre.x, m.y - c.centre.y) < c.radius;
        });
    }
};

inline SLines LinesOf(const SPicture& picture, const SPaper& paper) {
    SLines d;
    for (std::size_t o = 0; o < picture.objects.size(); ++o) {
        const GraphObject& object = picture.objects[o];
        if (object.pen.Invisible()) continue;
        const std::size_t owner = IsDimensionOp(object.op) || object.op == kLeaderTextOp ? o : kNone;
        for (const GraphShape& shape : object.shapes) {
            if (shape.kind == GraphShapeKind::Path && shape.filled && shape.points.size() >= 3 &&
                (object.pen.colour & 0xFFFFFF) != 0xFFFFFF) {
                std::vector<SPoint> face;
                for (const GraphPoint& p : shape.points) face.push_back(paper(p));
                d.faces.push_back(std::move(face));
            }
            if (shape.kind == GraphShapeKind::Text) {
                if (shape.text.empty() || !(shape.height > 0.0) || shape.points.empty()) continue;
                d.texts.push_back(paper.Text(shape));
                d.textOwner.push_back(owner);
                d.textArrow.push_back(IsArrowOp(object.op) ? o : kNone);
                d.written.push_back(object.op == kDrawTextOp);
                continue;
            }
            if (shape.points.size() < 2) continue;
            const std::size_t n = shape.points.size();
            std::size_t circle = kNone;
            if (shape.fullCircle && n >= 8) {
                SCircle c;
                for (const GraphPoint& p : shape.points) c.ring.push_back(paper(p));
                c.centre = {(c.ring[0].x + c.ring[n / 2].x) / 2, (c.ring[0].y + c.ring[n / 2].y) / 2};
                c.radius = std::hypot(c.ring[0].x - c.centre.x, c.ring[0].y - c.centre.y);
                c.object = o;
                circle = d.circles.size();
                d.circles.push_back(std::move(c));
            }
            const bool closed = shape.closed || shape.filled;
            const bool shaft = object.op == kArrowOp && &shape == &object.shapes.front();
            for (std::size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i)
                d.lines.push_back({paper(shape.points[i]), paper(shape.points[(i + 1) % n]), o, owner, circle,
                                   object.op == kLeaderTextOp, shaft});
        }
    }
    return d;
}

// A leader's text stands at its leader's end, and a circle drawn about a text's number keeps
// the blank a text keeps from every other line: one that touches a line reads as part of it.
inline void FindLeadersAndCircles(const std::string& picture, const SLines& d,
                                  std::vector<std::string>& findings) {
    for (std::size_t i = 0; i < d.texts.size(); ++i) {
        const SText& t = d.texts[i];
        const auto name = "\"" + t.shape->text + "\" at " + Mm(t.anchor);
        if (d.textOwner[i] != kNone) {
            for (const SSegment& s : d.lines) {
                if (s.owner != d.textOwner[i] || !s.leader) continue;
                if (DistanceToGlyphs(t, s.b) > t.height)
                    findings.push_back(picture + ": text " + name + " stands away from its leader's end at " +
                                       Mm(s.b));
            }
        }
        // an arrow's value stands nearer its own arrow than another arrow's shaft: else a reader
        // takes it for that one's
        if (d.textArrow[i] != kNone) {
            double own = 1e300;
            for (const SSegment& s : d.lines)
                if (s.object == d.textArrow[i]) own = std::min(own, SegmentToGlyphs(t, s.a, s.b));
            for (const SSegment& s : d.lines) {
                if (!s.shaft || s.object == d.textArrow[i]) continue;
                if (SegmentToGlyphs(t, s.a, s.b) < own) {
                    findings.push_back(picture + ": text " + name + " stands nearer the arrow's shaft from " +
                                       Mm(s.a) + " to " + Mm(s.b) + " than its own arrow");
                    break;
                }
            }
        }
        for (const SCircle& c : d.circles) {
            if (!d.Frames(c, t)) continue;
            // the blank a line keeps from glyphs as high as the circle's radius: a number's in it
            const double blank = kPrintedLineGap * c.radius, reach = c.radius + blank;
            for (const SSegment& s : d.lines) {
                if (s.object == c.object) continue;
                const double nearest = DistanceToSegment(c.centre, s.a, s.b);
                const double farthest = std::max(std::hypot(s.a.x - c.centre.x, s.a.y - c.centre.y),
                                                 std::hypot(s.b.x - c.centre.x, s.b.y - c.centre.y));
                if (nearest < reach && farthest > c.radius - blank) {
                    findings.push_back(picture + ": a line from " + Mm(s.a) + " to " + Mm(s.b) +
                                       " touches the circle about text " + name);
                    break;
                }
            }
        }
    }
}

// A part's name written on its face (`DrawText`) that the print layout moved off that face
// although the face could hold it as it prints, with the blank a text keeps from lines: it
// then names whatever it stands by.
inline void FindNamesOffTheirParts(const SPicture& picture, const SPaper& paper, const SLines& d,
                                   std::vector<std::string>& findings) {
    if (picture.drawn.size() != picture.objects.size()) return;
    for (std::size_t o = 0; o < picture.objects.size(); ++o) {
        const GraphObject& object = picture.objects[o];
        const GraphObject& drawn = picture.drawn[o];
        if (object.op != kDrawTextOp || object.pen.Invisible() || drawn.shapes.size() != object.shapes.size())
            continue;
        for (std::size_t k = 0; k < object.shapes.size(); ++k) {
            const GraphShape& shape = object.shapes[k];
            if (shape.kind != GraphShapeKind::Text || shape.text.empty() || !(shape.height > 0.0) ||
                shape.points.empty() || drawn.shapes[k].points.empty())
                continue;
            const SText was = paper.Text(drawn.shapes[k]), is = paper.Text(shape);
            const double blank = kPrintedLineGap * is.height;
            for (const auto& face : d.faces) {
                if (!WordIn(was, face) || WordIn(is, face)) continue;
                double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
                for (const SPoint& p : face)
                    x1 = std::min(x1, p.x), y1 = std::min(y1, p.y), x2 = std::max(x2, p.x),
                    y2 = std::max(y2, p.y);
                if (x2 - x1 >= is.U1() - is.U0() + 2 * blank && y2 - y1 >= is.V1() - is.V0() + 2 * blank) {
                    findings.push_back(picture.name + ": text \"" + shape.text + "\" at " + Mm(is.anchor) +
                                       " stands off the part it names, which could hold it");
                    break;
                }
            }
        }
    }
}

// What is wrong with the picture's texts, one line a finding: the picture, the texts and
// where they stand (mm from the picture's lower left corner on paper).
inline std::vector<std::string> Findings(const SPicture& picture, double smallestTextPt) {
    std::vector<std::string> findings;
    const SPaper paper(picture);
    const double heightMm = paper.heightMm;

    const SLines drawn = LinesOf(picture, paper);
    const std::vector<SText>& texts = drawn.texts;
    const std::vector<SSegment>& lines = drawn.lines;
    const auto& faces = drawn.faces;
    FindLeadersAndCircles(picture.name, drawn, findings);
    FindNamesOffTheirParts(picture, paper, drawn, findings);

    const auto name = [](const SText& t) { return "\"" + t.shape->text + "\" at " + Mm(t.anchor); };
    const double pictureWidth = picture.printedMm;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const SText& t = texts[i];
        const double pt = t.height / kPointMm;
        if (pt < smallestTextPt - 0.05) {
            char size[64];
            std::snprintf(size, sizeof size, " is %.1f pt high, below %.1f pt", pt, smallestTextPt);
            findings.push_back(picture.name + ": text " + name(t) + size);
        }
        for (const SPoint& c : t.Glyphs()) {
            if (c.x < 0 || c.y < 0 || c.x > pictureWidth || c.y > heightMm) {
                findings.push_back(picture.name + ": text " + name(t) + " runs out of the picture");
                break;
            }
        }
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const double depth = Overlap(t.Glyphs(), texts[j].Glyphs());
            if (depth > 0.0)
                findings.push_back(picture.name + ": text " + name(t) + " overlaps text " + name(texts[j]));
            else if (depth > -kPrintedTextGap * std::max(t.height, texts[j].height))
                findings.push_back(picture.name + ": text " + name(t) + " touches text " + name(texts[j]));
        }
        // a dimension's or an arrow's text on a member cannot be read; a text written there
        // (a part's name on its section) labels it
        if (!drawn.written[i]) {
            for (const auto& face : faces) {
                if (WordIn(t, face)) {
                    findings.push_back(picture.name + ": text " + name(t) + " stands on a filled face");
                    break;
                }
            }
        }
        // a line may pass through the wide blanks between the words, and keeps a blank from the
        // glyphs: one that only grazes them reads as striking them through; the text of a
        // dimension may stand close to its own ticks
        const auto runs = TextInkRuns(t.shape->text);
        const auto nearInk = [&](const SSegment& s, double gap) {
            return std::any_of(runs.begin(), runs.end(), [&](const std::pair<double, double>& run) {
                return SegmentEnters(t.Local(s.a), t.Local(s.b), run.first * t.width + t.U0() - gap,
                                     run.second * t.width - t.U0() + gap, t.V0() - gap, t.V1() + gap);
            });
        };
        for (const SSegment& s : lines) {
            const bool through = nearInk(s, 0.0);
            if (through || (nearInk(s, kPrintedLineGap * t.height) && !drawn.OwnSegment(s, i) &&
                            !(s.circle != kNone && drawn.Frames(drawn.circles[s.circle], t)))) {
                findings.push_back(picture.name + ": a line from " + Mm(s.a) + " to " + Mm(s.b) +
                                   (through ? " runs through text " : " touches text ") + name(t));
                break;
            }
        }
    }
    return findings;
}

// A dimension on paper: its line and its text.
struct SDimension {
    SPoint a, b;
    SText text;
    bool hasText = false;
    SPoint Middle() const {
        const auto g = text.Glyphs();
        return {(g[0].x + g[2].x) / 2, (g[0].y + g[2].y) / 2};
    }
    double Length() const { return std::hypot(b.x - a.x, b.y - a.y); }
};

// The line of a dimension's shapes as the graph builds them: its first shape, or its third when
// the line is shifted and the first two lead from the measured points to its ends.
inline const GraphShape* DimensionLine(const std::vector<GraphShape>& shapes) {
    const auto segment = [&](std::size_t i) {
        return i < shapes.size() && shapes[i].kind == GraphShapeKind::Path && shapes[i].points.size() == 2;
    };
    if (segment(2) && segment(0) && segment(1) && shapes[0].points[1] == shapes[2].points[0] &&
        shapes[1].points[1] == shapes[2].points[1])
        return &shapes[2];
    return segment(0) ? &shapes[0] : nullptr;
}

inline std::vector<SDimension> Dimensions(const SPicture& picture, const SPaper& paper) {
    std::vector<SDimension> dimensions;
    for (const GraphObject& object : picture.objects) {
        if (object.pen.Invisible() || !IsDimensionOp(object.op)) continue;
        const GraphShape* line = DimensionLine(object.shapes);
        if (!line) continue;
        SDimension d;
        d.a = paper(line->points[0]), d.b = paper(line->points[1]);
        for (const GraphShape& shape : object.shapes) {
            if (shape.kind == GraphShapeKind::Text && !shape.text.empty() && shape.height > 0.0 &&
                !shape.points.empty())
                d.text = paper.Text(shape), d.hasText = true;
        }
        if (d.Length() > 1e-6) dimensions.push_back(d);
    }
    return dimensions;
}

// The band of a dimension drawn shifted off what it measures: between the measured points and
// its line, bounded by the lines that lead from the one to the other.
inline std::vector<SPoint> Band(const GraphObject& dimension, const SPaper& paper) {
    const std::vector<GraphShape>& shapes = dimension.shapes;
    if (shapes.size() < 3) return {};
    const GraphShape* line = DimensionLine(shapes);
    if (line != &shapes[2]) return {};
    return {paper(shapes[0].points[0]), paper(line->points[0]), paper(line->points[1]),
            paper(shapes[1].points[0])};
}

// A text that is no dimension's own (a part's name, an arrow's value) standing in a dimension's
// band, where a reader takes it for one of the chain's numbers; a leader's text is tied by its
// leader to what it names.
inline void FindTextsInBands(const SPicture& picture, const SPaper& paper,
                             std::vector<std::string>& findings) {
    std::vector<std::vector<SPoint>> bands;
    for (const GraphObject& object : picture.objects) {
        if (object.pen.Invisible() || !IsDimensionOp(object.op)) continue;
        if (std::vector<SPoint> band = Band(object, paper); !band.empty()) bands.push_back(std::move(band));
    }
    for (const GraphObject& object : picture.objects) {
        if (object.pen.Invisible() || IsDimensionOp(object.op) || object.op == kLeaderTextOp) continue;
        for (const GraphShape& shape : object.shapes) {
            if (shape.kind != GraphShapeKind::Text || shape.text.empty() || !(shape.height > 0.0) ||
                shape.points.empty())
                continue;
            const SText t = paper.Text(shape);
            for (const std::vector<SPoint>& band : bands) {
                if (!WordIn(t, band)) continue;
                findings.push_back(picture.name + ": text \"" + shape.text + "\" at " + Mm(t.anchor) +
                                   " stands in the band of the dimension from " + Mm(band[1]) + " to " +
                                   Mm(band[2]));
                break;
            }
        }
    }
}

// Whether the segments a–b and c–d cross.
inline bool SegmentsCross(SPoint a, SPoint b, SPoint c, SPoint d) {
    const auto side = [](SPoint p, SPoint q, SPoint r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

// What reads wrong in the picture's dimensions, one line a finding. A text within its own
// dimension's extent along the measured direction stands on the side of its line the graph
// writes it on (above, or left of an upright line) with no other dimension's line between
// them; moved across its line, it must still be nearer its own line than any other. A text
// outside that extent (a short span's, written beyond one of its ends) stands beside that end
// and no nearer another dimension's line along the same direction than its own: else a reader
// takes it for that one's. No other text stands in a dimension's band.
inline std::vector<std::string> DimensionFindings(const SPicture& picture) {
    std::vector<std::string> findings;
    const SPaper paper(picture);
    const std::vector<SDimension> dimensions = Dimensions(picture, paper);
    FindTextsInBands(picture, paper, findings);
    const auto name = [](const SDimension& d) {
        return "\"" + d.text.shape->text + "\" of the dimension from " + Mm(d.a) + " to " + Mm(d.b);
    };
    for (const SDimension& d : dimensions) {
        if (!d.hasText) continue;
        const SPoint m = d.Middle();
        const double len = d.Length();
        const double ux = (d.b.x - d.a.x) / len, uy = (d.b.y - d.a.y) / len;
        const double along = (m.x - d.a.x) * ux + (m.y - d.a.y) * uy;
        const bool inside = along >= 0 && along <= len;
        const double own = DistanceToSegment(m, d.a, d.b);
        // a text is written along its line: only a dimension along the same direction could be
        // taken for its own
        const auto nearer = [&](const SDimension& other) {
            const double olen = other.Length();
            const bool parallel =
                std::abs(ux * (other.b.y - other.a.y) - uy * (other.b.x - other.a.x)) < 0.02 * olen;
            const bool same = std::hypot(other.a.x - d.a.x, other.a.y - d.a.y) < 0.05 &&
                              std::hypot(other.b.x - d.b.x, other.b.y - d.b.y) < 0.05;
            return &other != &d && parallel && !same && DistanceToSegment(m, other.a, other.b) < own - 0.05;
        };
        const auto report = [&](const std::string& what) {
            findings.push_back(picture.name + ": text " + name(d) + " " + what);
        };
        if (!inside) {
            if (DistanceToGlyphs(d.text, along < 0 ? d.a : d.b) > 1.5 * d.text.height)
                report("stands beyond its extent at " + Mm(m));
            for (const SDimension& other : dimensions) {
                if (nearer(other)) {
                    report("stands beyond its end nearer the dimension from " + Mm(other.a) + " to " +
                           Mm(other.b));
                    break;
                }
            }
            continue;
        }
        // the side the text is written on: left of the line read left to right or upwards
        const bool flipped = ux < -1e-9 || (std::abs(ux) <= 1e-9 && uy < 0);
        const double across = ((m.x - d.a.x) * -uy + (m.y - d.a.y) * ux) * (flipped ? -1 : 1);
        const SPoint foot{d.a.x + along * ux, d.a.y + along * uy};
        for (const SDimension& other : dimensions) {
            if (&other == &d) continue;
            if (SegmentsCross(m, foot, other.a, other.b)) {
                report("stands beyond the dimension from " + Mm(other.a) + " to " + Mm(other.b));
                break;
            }
            if (across < 0 && nearer(other)) {
                report("stands across its line nearer the dimension from " + Mm(other.a) + " to " +
                       Mm(other.b));
                break;
            }
        }
    }
    return findings;
}

// What a number can be the value of: a dimension's line with its ticks or arrows (not the
// lines that lead to it from what it measures), an arrow (shaft and head) or a moment's arc
// with its head, each with the texts its drawing operation wrote for it.
struct SMark {
    std::size_t object = kNone;
    std::vector<std::pair<SPoint, SPoint>> segments;
    std::vector<SText> texts;
    const char* kind = "";
    bool dimension = false;
    double Distance(const SText& t) const {
        double d = 1e300;
        for (const auto& [a, b] : segments) d = std::min(d, SegmentToGlyphs(t, a, b));
        return d;
    }
    bool SameAs(const SMark& other) const {
        const auto same = [](SPoint p, SPoint q) { return std::hypot(p.x - q.x, p.y - q.y) < 0.05; };
        if (segments.empty() || other.segments.empty()) return false;
        const auto& [a, b] = segments.front();
        const auto& [c, d] = other.segments.front();
        return (same(a, c) && same(b, d)) || (same(a, d) && same(b, c));
    }
};

inline std::vector<SMark> MarksOf(const SPicture& picture, const SPaper& paper) {
    std::vector<SMark> marks;
    for (std::size_t o = 0; o < picture.objects.size(); ++o) {
        const GraphObject& object = picture.objects[o];
        const bool dimension = IsDimensionOp(object.op);
        if (object.pen.Invisible() || !(dimension || IsArrowOp(object.op))) continue;
        SMark m;
        m.object = o;
        m.kind = dimension ? "dimension" : object.op == 102 ? "moment" : "arrow";
        m.dimension = dimension;
        const GraphShape* line = dimension ? DimensionLine(object.shapes) : nullptr;
        const bool leads = line && line == &object.shapes[2];
        if (line) {
            for (std::size_t k = 0; k + 1 < line->points.size(); ++k)
                m.segments.push_back({paper(line->points[k]), paper(line->points[k + 1])});
        }
        for (std::size_t k = 0; k < object.shapes.size(); ++k) {
            const GraphShape& shape = object.shapes[k];
            if (shape.kind == GraphShapeKind::Text) {
                if (!shape.text.empty() && shape.height > 0.0 && !shape.points.empty())
                    m.texts.push_back(paper.Text(shape));
                continue;
            }
            if (&shape == line || (leads && k < 2) || shape.points.size() < 2) continue;
            const std::size_t n = shape.points.size();
            const bool closed = shape.closed || shape.filled;
            for (std::size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i)
                m.segments.push_back({paper(shape.points[i]), paper(shape.points[(i + 1) % n])});
        }
        if (!m.segments.empty()) marks.push_back(std::move(m));
    }
    return marks;
}

// Two numbers of different dimensions written level, one straight over the other within a
// text's height and a half with no line between them, read as one number over the other (a
// fraction).
inline void FindStackedValues(const std::string& name, const std::vector<SMark>& marks, const SLines& drawn,
                              std::vector<std::string>& findings) {
    const auto number = [](const SText& t) {
        return std::abs(t.sinA) < 1e-9 && t.cosA > 0 &&
               t.shape->text.find_first_not_of("0123456789.,-") == std::string::npos;
    };
    for (std::size_t i = 0; i < marks.size(); ++i) {
        for (std::size_t j = i + 1; j < marks.size(); ++j) {
            if (!marks[i].dimension || !marks[j].dimension || marks[i].SameAs(marks[j])) continue;
            for (const SText& a : marks[i].texts) {
                for (const SText& b : marks[j].texts) {
                    if (!number(a) || !number(b)) continue;
                    const SPoint b0 = a.Local(b.At(b.U0(), b.V0())), b1 = a.Local(b.At(b.U1(), b.V1()));
                    const double lo = std::max(a.U0(), b0.x), hi = std::min(a.U1(), b1.x);
                    if (hi - lo <= 0) continue;
                    const bool above = b0.y >= a.V1();
                    const double gap = above ? b0.y - a.V1() : a.V0() - b1.y;
                    if (gap < 0 || gap > 1.5 * std::max(a.height, b.height)) continue;
                    const double u = (lo + hi) / 2;
                    const SPoint p = a.At(u, above ? a.V1() : a.V0()), q = a.At(u, above ? b0.y : b1.y);
                    const bool between =
                        std::any_of(drawn.lines.begin(), drawn.lines.end(),
                                    [&](const SSegment& s) { return SegmentsCross(p, q, s.a, s.b); });
                    if (between) continue;
                    findings.push_back(
                        name + ": text \"" + a.shape->text + "\" at " + Mm(a.anchor) + " and \"" +
                        b.shape->text + "\" at " + Mm(b.anchor) +
                        " stand one over the other with no line between: one number over another");
                }
            }
        }
    }
}

// The points a dimension measures: the ends of the lines that lead to it, or its line's ends.
inline std::pair<SPoint, SPoint> Measured(const GraphObject& dimension, const SPaper& paper) {
    const GraphShape* line = DimensionLine(dimension.shapes);
    if (line && line == &dimension.shapes[2])
        return {paper(dimension.shapes[0].points[0]), paper(dimension.shapes[1].points[0])};
    if (line) return {paper(line->points[0]), paper(line->points[1])};
    return {};
}

// Two dimensions of one input (their pick id; or of none) that measure the same two points
// side by side: the one length printed twice reads as two. Dimensions of two inputs that
// happen to be equal each name their own.
inline void FindMeasuredTwice(const SPicture& picture, const SPaper& paper,
                              std::vector<std::string>& findings) {
    const auto same = [](SPoint p, SPoint q) { return std::hypot(p.x - q.x, p.y - q.y) < 0.05; };
    std::vector<std::pair<std::size_t, std::pair<SPoint, SPoint>>> measured;
    for (std::size_t o = 0; o < picture.objects.size(); ++o) {
        const GraphObject& object = picture.objects[o];
        if (object.pen.Invisible() || !IsDimensionOp(object.op) || !DimensionLine(object.shapes)) continue;
        const auto ends = Measured(object, paper);
        for (const auto& [other, points] : measured) {
            const bool twice = (same(ends.first, points.first) && same(ends.second, points.second)) ||
                               (same(ends.first, points.second) && same(ends.second, points.first));
            if (!twice || picture.objects[other].pickId != object.pickId || same(ends.first, ends.second))
                continue;
            const GraphShape* a = DimensionLine(object.shapes);
            const GraphShape* b = DimensionLine(picture.objects[other].shapes);
            if (same(paper(a->points[0]), paper(b->points[0])) ||
                same(paper(a->points[0]), paper(b->points[1])))
                continue;  // drawn over each other: one line to a reader
            findings.push_back(picture.name + ": the dimension from " + Mm(ends.first) + " to " +
                               Mm(ends.second) + " is drawn twice, side by side");
            break;
        }
        measured.push_back({o, ends});
    }
}

// A dimension's text read as a length: a number alone, or after a symbol and "=", with a unit of
// length after it or none; its value and the half of its last digit's place. A text that is no
// length (a symbol, an angle, a count of spacings, a force) is not one, nor is a bound a length
// must keep (">= 3.8" on a mark of the overhang a circle needs).
struct SPrintedLength {
    double value = 0, rounding = 0;
};

inline std::optional<SPrintedLength> PrintedLength(std::string text) {
    for (const char* bound : {"<", ">", "\u2264", "\u2265"})
        if (text.find(bound) != std::string::npos) return std::nullopt;
    if (const std::size_t eq = text.find('='); eq != std::string::npos) {
        const std::string symbol = text.substr(0, eq);
        if (symbol.empty() || symbol.find_first_of("0123456789") != std::string::npos) return std::nullopt;
        text = text.substr(eq + 1);
    }
    const auto trim = [](std::string& t) {
        t.erase(0, std::min(t.find_first_not_of(' '), t.size()));
        t.erase(t.find_last_not_of(' ') + 1);
    };
    trim(text);
    for (const char* unit : {"mm", "cm", "m"}) {
        const std::string u = unit;
        if (text.size() > u.size() && text.compare(text.size() - u.size(), u.size(), u) == 0) {
            text.erase(text.size() - u.size());
            trim(text);
            break;
        }
    }
    std::size_t i = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
    const std::size_t digitsFrom = i;
    int decimals = -1;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (decimals >= 0) ++decimals;
        } else if ((c == '.' || c == ',') && decimals < 0) {
            decimals = 0;
        } else {
            return std::nullopt;
        }
    }
    if (i == digitsFrom || (decimals == 0 && i == digitsFrom + 1)) return std::nullopt;
    std::replace(text.begin(), text.end(), ',', '.');
    return SPrintedLength{std::abs(std::strtod(text.c_str(), nullptr)),
                          0.5 * std::pow(10.0, -std::max(decimals, 0))};
}

// Whether a printed length is the measured one in the drawing's unit or in the next smaller
// one (a sketch in cm printing its steel in mm), within the rounding of its digits.
inline bool PrintsLength(const SPrintedLength& printed, double measured) {
    for (const double unit : {1.0, 10.0}) {
        const double scaled = measured * unit;
        if (std::abs(printed.value - scaled) <= printed.rounding * (1 + 1e-9) + 1e-9 * scaled) return true;
    }
    return false;
}

// A dimension's line on paper and the length it measures in the drawing's units.
struct SMeasuredLine {
    SPoint a, b;
    double measured = 0;
};

// Every dimension's text that is a length is the length its own line measures, and the line it
// stands beside (the nearest one along it whose extent it lies over, within two text heights:
// under it as it reads, or its own on either side) measures it too: a number printed over a span that is not
// its length, or over a stretch no dimension measures while it stands by another's line, reads as a length no
// dimension shows. A text beyond its line's free end stands beside its own line (`DimensionFindings`).
inline std::vector<std::string> LengthFindings(const SPicture& picture) {
    std::vector<std::string> findings;
    const SPaper paper(picture);
    std::vector<SMeasuredLine> lines;
    for (const GraphObject& object : picture.objects) {
        if (object.pen.Invisible() || !IsDimensionOp(object.op)) continue;
        if (const GraphShape* line = DimensionLine(object.shapes)) {
            const GraphPoint a = line->points[0], b = line->points[1];
            lines.push_back({paper(a), paper(b), std::hypot(b.x - a.x, b.y - a.y)});
        }
    }
    const auto report = [&](const GraphShape& shape, const SMeasuredLine& line, const char* how,
                            const char* end) {
        char length[64];
        std::snprintf(length, sizeof length, ", which measures %g drawing units", line.measured);
        findings.push_back(picture.name + ": text \"" + shape.text + "\" at " + Mm(paper.Text(shape).anchor) +
                           how + Mm(line.a) + " to " + Mm(line.b) + length + end);
    };
    std::size_t own = 0;
    for (const GraphObject& object : picture.objects) {
        if (object.pen.Invisible() || !IsDimensionOp(object.op) || !DimensionLine(object.shapes)) continue;
        const SMeasuredLine& mine = lines[own++];
        for (const GraphShape& shape : object.shapes) {
            if (shape.kind != GraphShapeKind::Text || shape.text.empty() || shape.points.empty() ||
                !(shape.height > 0.0))
                continue;
            const std::optional<SPrintedLength> printed = PrintedLength(shape.text);
            if (!printed) continue;
            if (!PrintsLength(*printed, mine.measured)) {
                report(shape, mine, " of the dimension from ", ": no dimension of that length is drawn");
                continue;
            }
            const SText t = paper.Text(shape);
            const auto g = t.Glyphs();
            const SPoint m{(g[0].x + g[2].x) / 2, (g[0].y + g[2].y) / 2};
            const double ownLength = std::hypot(mine.b.x - mine.a.x, mine.b.y - mine.a.y);
            const double ownAlong =
                ownLength > 0
                    ? ((m.x - mine.a.x) * (mine.b.x - mine.a.x) + (m.y - mine.a.y) * (mine.b.y - mine.a.y)) /
                          ownLength
                    : -1;
            if (ownAlong < 0 || ownAlong > ownLength) continue;  // at its free end
            double nearest = 2 * t.height;
            std::vector<const SMeasuredLine*> beside;
            for (const SMeasuredLine& l : lines) {
                const bool itsOwn = &l == &mine;
                const double len = std::hypot(l.b.x - l.a.x, l.b.y - l.a.y);
                if (len < 1e-6) continue;
                const double ux = (l.b.x - l.a.x) / len, uy = (l.b.y - l.a.y) / len;
                const double along = (m.x - l.a.x) * ux + (m.y - l.a.y) * uy;
                if (std::abs(t.cosA * uy - t.sinA * ux) > 0.02 || along < 0 || along > len) continue;
                // a text is written above its line (read along it): it stands beside a line under
                // it, or its own where it was moved across that
                double across = t.Local(m).y - t.Local(l.a).y;
                if (itsOwn) across = std::abs(across);
                if (across < 0 || across > nearest + 0.05) continue;
                if (across < nearest - 0.05) beside.clear();
                nearest = std::min(nearest, across);
                beside.push_back(&l);
            }
            const bool read =
                beside.empty() || std::any_of(beside.begin(), beside.end(), [&](const SMeasuredLine* l) {
                    return PrintsLength(*printed, l->measured);
                });
            if (!read)
                report(shape, *beside.front(), " stands beside the dimension from ",
                       ", not the length it prints");
        }
    }
    return findings;
}

// Every value of a dimension, an arrow or a moment stands nearer its own line, arrow or arc
// than any other's: else a reader takes it for that one's. Two dimensions drawn over each
// other are one line to a reader; of two dimensions, the side a text is written on tells
// which it belongs to (`DimensionFindings`).
inline std::vector<std::string> NearnessFindings(const SPicture& picture) {
    std::vector<std::string> findings;
    const SPaper paper(picture);
    const std::vector<SMark> marks = MarksOf(picture, paper);
    FindStackedValues(picture.name, marks, LinesOf(picture, paper), findings);
    FindMeasuredTwice(picture, paper, findings);
    for (const SMark& m : marks) {
        for (const SText& t : m.texts) {
            const double own = m.Distance(t);
            for (const SMark& other : marks) {
                // one dimension's text beside another's is read by the side it is written on
                // (`DimensionFindings`)
                if (&other == &m || other.SameAs(m) || (m.dimension && other.dimension)) continue;
                const double nearer = other.Distance(t);
                if (nearer >= own - 0.05) continue;
                const auto& [a, b] = other.segments.front();
                char gaps[64];
                std::snprintf(gaps, sizeof gaps, " (%.1f mm, its own %.1f mm)", nearer, own);
                findings.push_back(picture.name + ": text \"" + t.shape->text + "\" at " + Mm(t.anchor) +
                                   " of the " + m.kind + " from " + Mm(m.segments.front().first) +
                                   " stands nearer the " + other.kind + " from " + Mm(a) + " to " + Mm(b) +
                                   gaps + " than its own");
                break;
            }
        }
    }
    return findings;
}

}  // namespace picture_texts
