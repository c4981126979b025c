#include "platform/vistrom/print_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <utility>

#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/scene_renderer.h"
#include "platform/vistrom/shape_builder.h"
#include "platform/vistrom/text_metrics.h"
#include "platform/win/utf8.h"

namespace {

// The part of a text's box its glyphs take: set by the bottom of their cell, digits and
// capitals stand from about a sixth of the em to near its top.
constexpr double kGlyphBottom = 0.17, kGlyphTop = 0.92, kGlyphSide = 0.03;

// One path of a picture: the grid holds paths, and a text reads a path's segments from its
// points only where the path's box meets it (a row of nails drawn as circles is tens of
// thousands of segments).
constexpr std::size_t kNoOwner = static_cast<std::size_t>(-1);

struct SegmentRun {
    const GraphPoint* points = nullptr;
    std::size_t n = 0;  // points
    bool closed = false;
    GraphRect box;
    std::size_t owner = kNoOwner;  // the dimension or leader drawn with it, if any
    bool circle = false;           // a full circle: the frame of a number drawn in it
    std::size_t Count() const { return closed ? n : n - 1; }
    GraphPoint A(std::size_t k) const { return points[k]; }
    GraphPoint B(std::size_t k) const { return points[k + 1 == n ? 0 : k + 1]; }
};

// A text's frame: its anchor, its direction and its size.
struct TextFrame {
    GraphPoint anchor;
    double c = 1.0, s = 0.0, width = 0.0, height = 0.0;
    explicit TextFrame(const GraphShape& text)
        : anchor(text.points[0]), width(text.width), height(text.height) {
        const double rad = text.angle * std::numbers::pi / 180.0;
        c = std::cos(rad);
        s = std::sin(rad);
    }
    GraphPoint At(double u, double v) const { return {anchor.x + u * c - v * s, anchor.y + u * s + v * c}; }
    GraphPoint Local(GraphPoint p) const {
        const double dx = p.x - anchor.x, dy = p.y - anchor.y;
        return {dx * c + dy * s, -dx * s + dy * c};
    }
    double U0() const { return kGlyphSide * height; }
    double U1() const { return width - kGlyphSide * height; }
    double V0() const { return kGlyphBottom * height; }
    double V1() const { return kGlyphTop * height; }
    std::array<GraphPoint, 4> Glyphs() const {
        return {At(U0(), V0()), At(U1(), V0()), At(U1(), V1()), At(U0(), V1())};
    }
};

// The box of a non-empty set of points.
template <class Points>
GraphRect BoxOf(const Points& q) {
    GraphRect r{q[0].x, q[0].y, q[0].x, q[0].y};
    for (const GraphPoint& p : q) {
        r.x1 = std::min(r.x1, p.x), r.y1 = std::min(r.y1, p.y);
        r.x2 = std::max(r.x2, p.x), r.y2 = std::max(r.y2, p.y);
    }
    return r;
}

bool Apart(const GraphRect& a, const GraphRect& b) {
    return a.x2 < b.x1 || b.x2 < a.x1 || a.y2 < b.y1 || b.y2 < a.y1;
}

using InkRuns = std::vector<std::pair<double, double>>;

// Whether the segment (in a text's frame) enters the rectangle, by clipping it.
bool EntersRect(GraphPoint a, GraphPoint b, double u0, double u1, double v0, double v1) {
    double t0 = 0.0, t1 = 1.0;
    const double du = b.x - a.x, dv = b.y - a.y;
    const double p[4] = {-du, du, -dv, dv};
    const double q[4] = {a.x - u0, u1 - a.x, a.y - v0, v1 - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    return true;
}

// Whether the segment (in the text's frame) enters the glyphs of one of the text's words
// (`runs`, fractions of its width), or the blank `gap` they keep around them.
bool Enters(GraphPoint a, GraphPoint b, const TextFrame& f, const InkRuns& runs, double gap) {
    const double side = f.U0();
    for (const auto& [from, to] : runs)
        if (EntersRect(a, b, from * f.width + side - gap, to * f.width - side + gap, f.V0() - gap,
                       f.V1() + gap))
            return true;
    return false;
}

// The text grown by the factor about the point (fractions of its box) it keeps.
GraphShape Grown(const GraphShape& text, double grow, double u, double v) {
    const TextFrame before(text);
    const GraphPoint kept = before.At(u * text.width, v * text.height);
    GraphShape grown = text;
    grown.width *= grow;
    grown.height *= grow;
    grown.points[0] = {0.0, 0.0};
    const TextFrame after(grown);
    const GraphPoint moved = after.At(u * grown.width, v * grown.height);
    grown.points[0] = {kept.x - moved.x, kept.y - moved.y};
    return grown;
}

// A face drawn filled (a member's section, a plate, a rod): a text on it cannot be read.
struct Area {
    std::vector<GraphPoint> points;
    GraphRect box;
};

// Whether the point lies inside the area.
bool Inside(GraphPoint p, const Area& area) {
    if (p.x < area.box.x1 || p.x > area.box.x2 || p.y < area.box.y1 || p.y > area.box.y2) return false;
    return PolygonContains(area.points, p);
}

// The paths (or areas) of a picture in a grid of cells over their extent, so that a text
// asks only those near it.
template <class Item>
class BoxGrid {
public:
    void Build(std::vector<Item> all) {
        m_items = std::move(all);
        if (m_items.empty()) return;
        GraphRect e = m_items[0].box;
        for (const Item& s : m_items)
            e = {std::min(e.x1, s.box.x1), std::min(e.y1, s.box.y1), std::max(e.x2, s.box.x2),
                 std::max(e.y2, s.box.y2)};
        if (!std::isfinite(e.x1) || !std::isfinite(e.y1) || !std::isfinite(e.x2) || !std::isfinite(e.y2))
            return;
        m_extent = e;
        m_perCell = kCells / std::max({e.Width(), e.Height(), 1e-9});
        // each cell's items one after the other in one list: counted, then placed
        m_start.assign(kCells * kCells + 1, 0);
        for (const Item& item : m_items) {
            const auto [x1, y1, x2, y2] = Range(item.box);
            for (int y = y1; y <= y2; ++y)
                for (int x = x1; x <= x2; ++x) ++m_start[static_cast<std::size_t>(y * kCells + x) + 1];
        }
        for (std::size_t c = 1; c < m_start.size(); ++c) m_start[c] += m_start[c - 1];
        m_inCells.resize(m_start.back());
        m_asked.assign(m_items.size(), 0);
        std::vector<std::size_t> next(m_start.begin(), m_start.end() - 1);
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            const auto [x1, y1, x2, y2] = Range(m_items[i].box);
            for (int y = y1; y <= y2; ++y)
                for (int x = x1; x <= x2; ++x)
                    m_inCells[next[static_cast<std::size_t>(y * kCells + x)]++] = i;
        }
    }
    // Whether any segment whose box meets the box satisfies `hit`.
    template <class Hit>
    bool Any(const GraphRect& box, Hit hit) const {
        if (m_start.empty()) {
            for (const Item& s : m_items)
                if (hit(s)) return true;
            return false;
        }
        if (Apart(box, m_extent)) return false;
        const auto [x1, y1, x2, y2] = Range(box);
        // an item in several of the cells is asked once
        if (++m_query == 0) {
            std::fill(m_asked.begin(), m_asked.end(), 0);
            m_query = 1;
        }
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                for (std::size_t c = static_cast<std::size_t>(y * kCells + x), k = m_start[c];
                     k < m_start[c + 1]; ++k) {
                    const std::size_t item = m_inCells[k];
                    if (m_asked[item] == m_query) continue;
                    m_asked[item] = m_query;
                    if (hit(m_items[item])) return true;
                }
        return false;
    }

private:
    static constexpr int kCells = 48;
    // The cell of a coordinate, the nearest one outside the extent (0 for no number): by the
    // inverse of the cell size, which is monotone as the quotient is, so that boxes that meet
    // still share a cell.
    int Cell(double v, double origin) const {
        const double at = (v - origin) * m_perCell;
        return !(at > 0.0) ? 0 : at >= kCells - 1 ? kCells - 1 : static_cast<int>(at);
    }
    std::array<int, 4> Range(const GraphRect& r) const {
        return {Cell(r.x1, m_extent.x1), Cell(r.y1, m_extent.y1), Cell(r.x2, m_extent.x1),
                Cell(r.y2, m_extent.y1)};
    }
    std::vector<Item> m_items;
    std::vector<std::size_t> m_start;    // of each cell's items in m_inCells, and the end
    std::vector<std::size_t> m_inCells;  // the items of cell 0, then those of cell 1, …
    // the query that last asked each item, so that a query asks an item in several cells once
    mutable std::vector<std::uint32_t> m_asked;
    mutable std::uint32_t m_query = 0;
    GraphRect m_extent{};
    double m_perCell = 1.0;  // cells a unit
};

struct Layout {
    std::vector<SegmentRun> paths;
    BoxGrid<SegmentRun> grid;
    std::vector<Area> areas;
    BoxGrid<Area> faces;
    std::vector<GraphShape*> texts;
    std::vector<std::size_t> owners;                // of each text: the dimension or leader it labels, if any
    std::vector<bool> written;                      // a text written on a face (`DrawText`): the face's label
    std::vector<InkRuns> runs;                      // of each text
    std::vector<std::array<GraphPoint, 4>> glyphs;  // of each text as it stands now
    std::vector<GraphRect> boxes;
    bool earlierOnly = true;  // Clear looks only at the texts drawn before
    const std::vector<GraphObject>* objects = nullptr;

    void Place(std::size_t i) {
        glyphs[i] = TextFrame(*texts[i]).Glyphs();
        boxes[i] = BoxOf(glyphs[i]);
    }
    // Whether a face holds one of the text's words: a face that no line of it crosses holds a
    // word wholly when it holds its middle.
    bool OnFace(const TextFrame& f, std::size_t self) const {
        for (const auto& [from, to] : runs[self]) {
            const GraphPoint p = f.At((from + to) / 2 * f.width, (f.V0() + f.V1()) / 2);
            if (faces.Any({p.x, p.y, p.x, p.y}, [&](const Area& a) { return Inside(p, a); })) return true;
        }
        return false;
    }
    void Prepare(const std::vector<bool>& byDrawText) {
        grid.Build(std::move(paths));
        faces.Build(std::move(areas));
        glyphs.resize(texts.size());
        boxes.resize(texts.size());
        runs.clear();
        for (const GraphShape* text : texts) runs.push_back(TextInkRuns(text->text));
        written.assign(texts.size(), false);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            Place(i);
            written[i] = byDrawText[i] && OnFace(TextFrame(*texts[i]), i);
        }
    }
    bool Clear(const GraphShape& text, std::size_t self) const {
        const TextFrame f(text);
        const auto mine = f.Glyphs();
        const GraphRect box = BoxOf(mine);
        const double lineGap = kPrintedLineGap * f.height;
        const GraphRect near{box.x1 - lineGap, box.y1 - lineGap, box.x2 + lineGap, box.y2 + lineGap};
        if (grid.Any(near, [&](const SegmentRun& path) {
                if (Apart(path.box, near)) return false;
                for (std::size_t k = 0; k < path.Count(); ++k) {
                    const GraphPoint a = path.A(k), b = path.B(k);
                    const GraphRect s{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                      std::max(a.y, b.y)};
                    if (Apart(s, near)) continue;
                    // the glyphs with the blank about them hold the glyphs: a segment that stays
                    // out of the first stays out of both (most of those near a text)
                    const GraphPoint la = f.Local(a), lb = f.Local(b);
                    if (!Enters(la, lb, f, runs[self], lineGap)) continue;
                    if (Enters(la, lb, f, runs[self], 0.0)) return true;
                    // a text may stand close to its own dimension's ticks or leader, and a number
                    // to the circle drawn about it, never on them
                    if (!Framing(path, f, self) && !OwnSegment(path, a, b, self)) return true;
                }
                return false;
            }))
            return false;
        // a dimension's or an arrow's text on a member cannot be read; a face's own label stays
        if (!written[self] && OnFace(f, self)) return false;
        // first a text gives way to those drawn before it, which stay where they were placed;
        // once all are placed, to every other
        const std::size_t others = earlierOnly ? self : texts.size();
        for (std::size_t i = 0; i < others; ++i) {
            if (i == self) continue;
            const double gap = kPrintedTextGap * std::max(text.height, texts[i]->height);
            if (Near(boxes[i], box, gap) && QuadsOverlap(Widened(f, gap), glyphs[i])) return false;
        }
        return true;
    }
    // Whether the path is drawn with the text (its dimension's ticks, its leader), or is one of
    // those drawn again in the same place (the tick two spans of a chain share).
    bool OwnSegment(const SegmentRun& path, GraphPoint a, GraphPoint b, std::size_t self) const {
        const std::size_t own = owners[self];
        if (own == kNoOwner || path.owner == kNoOwner) return false;
        if (path.owner == own) return true;
        for (const GraphShape& shape : (*objects)[own].shapes) {
            if (shape.kind != GraphShapeKind::Path) continue;
            for (std::size_t k = 0; k + 1 < shape.points.size(); ++k) {
                const GraphPoint p = shape.points[k], q = shape.points[k + 1];
                if ((p == a && q == b) || (p == b && q == a)) return true;
            }
        }
        return false;
    }
    // Whether the path is a circle drawn about one of the text's words: a wall's number.
    bool Framing(const SegmentRun& path, const TextFrame& f, std::size_t self) const {
        if (!path.circle) return false;
        const std::span<const GraphPoint> ring(path.points, path.n);
        return std::any_of(runs[self].begin(), runs[self].end(), [&](const std::pair<double, double>& run) {
            return PolygonContains(ring, f.At((run.first + run.second) / 2 * f.width, (f.V0() + f.V1()) / 2));
        });
    }
    // The text's glyphs widened by the blank it keeps to another text.
    static std::array<GraphPoint, 4> Widened(const TextFrame& f, double gap) {
        return {f.At(f.U0() - gap, f.V0() - gap), f.At(f.U1() + gap, f.V0() - gap),
                f.At(f.U1() + gap, f.V1() + gap), f.At(f.U0() - gap, f.V1() + gap)};
    }
    static bool Near(const GraphRect& a, const GraphRect& b, double gap) {
        return !Apart({a.x1 - gap, a.y1 - gap, a.x2 + gap, a.y2 + gap}, b);
    }
};

// Moves of a text's anchor in its own frame (along, across): up to two and a
// half heights across and one and a half widths along, so that it still labels what it stood by;
// `far`: the moves beyond those, up to four heights across and two widths along, for a text
// that stands on a face, where it cannot be read at all.
std::vector<GraphPoint> Shifts(double width, double height, bool far = false) {
    std::vector<GraphPoint> shifts;
    constexpr double kAcross[] = {0.0,  0.25, -0.25, 0.5, -0.5, 0.8, -0.8, 1.2,
                                  -1.2, 1.6,  -1.6,  2.0, -2.0, 2.5, -2.5};
    constexpr double kAlong[] = {0.0, 0.25, -0.25, 0.5, -0.5, 0.75, -0.75, 1.1, -1.1, 1.5, -1.5};
    constexpr double kFarAcross[] = {3.0, -3.0, 3.5, -3.5, 4.0, -4.0};
    constexpr double kFarAlong[] = {1.75, -1.75, 2.0, -2.0};
    for (double v : kAcross)
        for (double u : kAlong)
            if (!far && (u != 0.0 || v != 0.0)) shifts.push_back({u * width, v * height});
    if (far) {
        for (double v : kFarAcross)
            for (double u : kAlong) shifts.push_back({u * width, v * height});
        for (double v : kAcross)
            for (double u : kFarAlong) shifts.push_back({u * width, v * height});
        for (double v : kFarAcross)
            for (double u : kFarAlong) shifts.push_back({u * width, v * height});
    }
    return shifts;
}

// The moves, nearest first (of two as near, the one listed first), taken one by one: a text
// mostly finds its place among the first few, so they are not all sorted.
class NearestFirst {
public:
    explicit NearestFirst(const std::vector<GraphPoint>& shifts) {
        m_heap.reserve(shifts.size());
        for (std::size_t i = 0; i < shifts.size(); ++i)
            m_heap.push_back({std::hypot(shifts[i].x, shifts[i].y), i, shifts[i]});
        std::make_heap(m_heap.begin(), m_heap.end(), Later);
    }
    std::optional<GraphPoint> Next() {
        if (m_heap.empty()) return std::nullopt;
        std::pop_heap(m_heap.begin(), m_heap.end(), Later);
        const GraphPoint shift = m_heap.back().shift;
        m_heap.pop_back();
        return shift;
    }

private:
    struct Move {
        double distance;
        std::size_t listed;
        GraphPoint shift;
    };
    static bool Later(const Move& a, const Move& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.listed > b.listed;
    }
    std::vector<Move> m_heap;
};

bool Readable(const GraphShape& s) {
    return s.kind == GraphShapeKind::Text && !s.text.empty() && s.height > 0.0 && !s.points.empty();
}

// A face a text cannot be read on: filled in a colour, not in the paper's white.
bool Face(const GraphObject& object, const GraphShape& shape) {
    return shape.filled && shape.points.size() >= 3 && (object.pen.colour & 0xFFFFFF) != 0xFFFFFF;
}

constexpr int kDrawTextOp = 7;

// The layout of the objects' texts among their paths and faces, ready to place them.
void Collect(std::vector<GraphObject>& objects, Layout& layout) {
    layout.objects = &objects;
    std::vector<bool> byDrawText;
    for (std::size_t o = 0; o < objects.size(); ++o) {
        GraphObject& object = objects[o];
        if (object.pen.Invisible()) continue;
        const std::size_t owner = IsDimensionOp(object.op) || object.op == kLeaderTextOp ? o : kNoOwner;
        for (GraphShape& shape : object.shapes) {
            if (Readable(shape)) {
                layout.texts.push_back(&shape);
                layout.owners.push_back(owner);
                byDrawText.push_back(object.op == kDrawTextOp);
                continue;
            }
            if (shape.kind != GraphShapeKind::Path || shape.points.size() < 2) continue;
            if (Face(object, shape)) layout.areas.push_back({shape.points, BoxOf(shape.points)});
            SegmentRun path{shape.points.data(),
                            shape.points.size(),
                            shape.closed || shape.filled,
                            BoxOf(shape.points),
                            owner,
                            shape.fullCircle};
            // a path with a point that is no number is asked by every text, segment by segment
            if (!std::all_of(shape.points.begin(), shape.points.end(),
                             [](const GraphPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); })) {
                constexpr double kAll = std::numeric_limits<double>::infinity();
                path.box = {-kAll, -kAll, kAll, kAll};
            }
            layout.paths.push_back(path);
        }
    }
    layout.Prepare(byDrawText);
}

void GrowTexts(std::vector<GraphObject>& objects, double minHeight) {
    Layout layout;
    Collect(objects, layout);
    std::vector<GraphShape> drawn;
    drawn.reserve(layout.texts.size());
    for (const GraphShape* text : layout.texts) drawn.push_back(*text);
    // The clear place nearest to `kept` for the text: one side of its drawn box kept, else a
    // little along or across.
    const auto clearPlace = [&](std::size_t t, const GraphShape& kept) -> std::optional<GraphShape> {
        const GraphShape& original = drawn[t];
        const double grow = original.height < minHeight ? minHeight / original.height : 1.0;
        const std::pair<double, double> sides[] = {
            {original.growU, original.growV}, {0.5, 0.0}, {0.5, 1.0}, {0.0, 0.5}, {1.0, 0.5}, {0.5, 0.5}};
        for (const auto& [u, v] : sides) {
            GraphShape candidate = Grown(original, grow, u, v);
            if (layout.Clear(candidate, t)) return candidate;
        }
        const TextFrame f(kept);
        for (const bool far : {false, true}) {
            if (far && (layout.written[t] || !layout.OnFace(f, t))) break;
            NearestFirst moves(Shifts(kept.width, kept.height, far));
            GraphShape candidate = kept;
            while (const std::optional<GraphPoint> shift = moves.Next()) {
                candidate.points[0] = f.At(shift->x, shift->y);
                if (layout.Clear(candidate, t)) return candidate;
            }
        }
        return std::nullopt;
    };
    for (std::size_t t = 0; t < layout.texts.size(); ++t) {
        GraphShape* text = layout.texts[t];
        const bool small = text->height < minHeight;
        if (!small && layout.Clear(*text, t)) continue;
        const GraphShape kept =
            small ? Grown(*text, minHeight / text->height, text->growU, text->growV) : *text;
        *text = clearPlace(t, kept).value_or(kept);
        layout.Place(t);
    }
    // Each text was cleared of the texts before it: one that met a text it could not leave
    // stands on it still. Now that every text has its printed size and place, such a pair is
    // cleared again, the one that has room moving.
    layout.earlierOnly = false;
    for (std::size_t t = 0; t < layout.texts.size(); ++t) {
        GraphShape* text = layout.texts[t];
        if (layout.Clear(*text, t)) continue;
        if (std::optional<GraphShape> place = clearPlace(t, *text)) {
            *text = std::move(*place);
            layout.Place(t);
        }
    }
}

// A leader's text moved from the leader's end takes the leader with it: the leader ends at the
// corner of the text's foot it was drawn to, the one towards the leader's start.
void FollowLeaders(std::vector<GraphObject>& objects) {
    for (GraphObject& object : objects) {
        if (object.op != kLeaderTextOp || object.shapes.size() != 2) continue;
        GraphShape& leader = object.shapes[0];
        const GraphShape& text = object.shapes[1];
        if (leader.points.size() != 2 || !Readable(text)) continue;
        const TextFrame f(text);
        const bool fromLeft = f.Local(leader.points[0]).x <= text.width / 2;
        leader.points[1] = f.At(fromLeft ? 0.0 : text.width, 0.0);
    }
}

// Supports and direction marks drawn small against the picture: at the smallest text's size,
// so that they read beside the texts and dimension arrows around them.
void GrowSymbols(std::vector<GraphObject>& objects, double minSize) {
    for (GraphObject& object : objects) {
        if (!object.sizedSymbol || object.shapes.empty() || object.shapes[0].points.size() != 2) continue;
        const GraphPoint tail = object.shapes[0].points[0], tip = object.shapes[0].points[1];
        // drawn large enough already: as it stands
        if (0.2 * std::hypot(tip.x - tail.x, tip.y - tail.y) >= 0.8 * minSize) continue;
        object.shapes = shape_builder::DirectionArrow(tail, tip, object.symbolHead, minSize);
    }
}

using shape_builder::kCircleCorners;

// The stride through a circle's 72 corners that keeps its outline within `flatness` of theirs
// (the sagitta of the wider step, of the larger half-axis), at least eight corners left.
std::size_t CircleStride(double radius, double flatness) {
    static constexpr std::size_t kStrides[] = {9, 6, 4, 3, 2};
    static const std::array<double, std::size(kStrides)> sagitta = [] {
        std::array<double, std::size(kStrides)> s{};
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = 1.0 - std::cos(std::numbers::pi * double(kStrides[i]) / double(kCircleCorners));
        return s;
    }();
    for (std::size_t i = 0; i < sagitta.size(); ++i)
        if (radius * sagitta[i] <= flatness) return kStrides[i];
    return 1;
}

// The larger half-axis of the ellipse a circle's 72 corners lie on (a circle after the graph's
// transform), from the half-diameters to its corners at 0° and 90°, which are conjugate.
double LargerHalfAxis(const std::vector<GraphPoint>& corners) {
    const GraphPoint p = corners[0], q = corners[kCircleCorners / 4], o = corners[kCircleCorners / 2];
    const GraphPoint middle{(p.x + o.x) / 2.0, (p.y + o.y) / 2.0};
    const double ax = p.x - middle.x, ay = p.y - middle.y, bx = q.x - middle.x, by = q.y - middle.y;
    const double aa = ax * ax + ay * ay, bb = bx * bx + by * by, ab = ax * bx + ay * by;
    return std::sqrt((aa + bb + std::hypot(aa - bb, 2.0 * ab)) / 2.0);
}

// The objects with their full circles at as few corners as `flatness` (drawing units) allows.
// Many small circles (a wall's nails) would otherwise carry 72 corners each through the layout
// and into the picture, which leaves out what it cannot show anyway.
std::vector<GraphObject> WithFewerCorners(const std::vector<GraphObject>& objects, double flatness) {
    std::vector<GraphObject> out;
    out.reserve(objects.size());
    for (const GraphObject& object : objects) {
        const bool circles = std::any_of(object.shapes.begin(), object.shapes.end(), [](const GraphShape& s) {
            return s.fullCircle && s.points.size() == kCircleCorners;
        });
        if (!circles) {
            out.push_back(object);
            continue;
        }
        GraphObject& copy = out.emplace_back(WithoutShapes(object));
        for (const GraphShape& shape : object.shapes) {
            if (!shape.fullCircle || shape.points.size() != kCircleCorners) {
                copy.shapes.push_back(shape);
                continue;
            }
            const std::size_t stride = CircleStride(LargerHalfAxis(shape.points), flatness);
            std::vector<GraphPoint> corners;
            corners.reserve(kCircleCorners / stride);
            for (std::size_t i = 0; i < kCircleCorners; i += stride) corners.push_back(shape.points[i]);
            GraphShape fewer = shape_builder::Path(std::move(corners), shape.closed, shape.filled);
            fewer.fullCircle = true;
            copy.shapes.push_back(std::move(fewer));
        }
    }
    return out;
}

}  // namespace

std::vector<std::pair<double, double>> TextInkRuns(std::string_view text) {
    std::vector<std::pair<double, double>> runs;
    double at = 0.0, total = 0.0;
    std::optional<double> start;
    const std::u32string chars = Utf8ToUtf32(text);
    for (char32_t c : chars) total += CharAdvance(c);
    if (!(total > 0.0)) return runs;
    const auto isBlank = [](char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0'; };
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        // a single blank between two words is part of the line of text, as a letter is
        const bool blank =
            isBlank(c) && (!start || i + 1 == chars.size() || isBlank(chars[i - 1]) || isBlank(chars[i + 1]));
        if (blank && start) {
            runs.push_back({*start / total, at / total});
            start.reset();
        } else if (!blank && !start) {
            start = at;
        }
        at += CharAdvance(c);
    }
    if (start) runs.push_back({*start / total, 1.0});
    return runs;
}

PrintedScene PrintedSceneOf(const CPlotarin2D& graph, int width, int height, double minTextPixels,
                            double flatness) {
    PrintedScene scene{{}, graph.ViewRect()};
    // The circles as the first view prints them: a view widened below only prints them smaller.
    const bool fewer = flatness > 0.0 && std::isfinite(flatness);
    const double unitFlatness = fewer ? flatness / FitViewToPicture(scene.view, width, height).scale : 0.0;
    const auto drawn = [&] {
        return fewer ? WithFewerCorners(graph.Objects(), unitFlatness) : graph.Objects();
    };
    scene.objects = drawn();
    if (!(minTextPixels > 0.0) || !std::isfinite(minTextPixels)) return scene;
    // Grown texts that widen a fitted view make the drawing smaller, and so the texts' share
    // of it larger: a few rounds settle it to within the picture's margin.
    for (int round = 0;; ++round) {
        const ViewMapping map = FitViewToPicture(scene.view, width, height);
        if (round > 0) scene.objects = drawn();
        GrowSymbols(scene.objects, minTextPixels / map.scale);
        GrowTexts(scene.objects, minTextPixels / map.scale);
        FollowLeaders(scene.objects);
        if (!graph.ViewIsFit() || round == 3) break;
        const GraphRect grown = SceneExtent(scene.objects);
        const GraphRect v = scene.view;
        const double slack = 0.005 * std::max(v.Width(), v.Height());
        if (grown.x1 >= v.x1 - slack && grown.y1 >= v.y1 - slack && grown.x2 <= v.x2 + slack &&
            grown.y2 <= v.y2 + slack)
            break;
        scene.view = {std::min(v.x1, grown.x1), std::min(v.y1, grown.y1), std::max(v.x2, grown.x2),
                      std::max(v.y2, grown.y2)};
    }
    return scene;
}
