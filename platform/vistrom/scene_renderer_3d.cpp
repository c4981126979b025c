#include "platform/vistrom/scene_renderer_3d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

#include "platform/vistrom/depth_order.h"
#include "platform/vistrom/text_metrics.h"
#include "platform/vistrom/vector_3d.h"

namespace render_3d {
namespace {

constexpr double kMinEyeDistance = 1.5;  // half-diagonals: the whole scene lies before the eye
// Faces smaller than this fraction of their squared perimeter have no area worth drawing.
constexpr double kDegenerateArea = 1e-12;
// Points this fraction of the scene's largest coordinate off a plane lie in it (floats
// carry about seven digits).
constexpr double kPlaneTolerance = 1e-5;

bool IsFinite(const GraphPoint3& p) {
    return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
}

// Newell's normal (twice the area along each axis); zero for a face of no area.
Vec3 FaceNormal(std::span<const GraphPoint3> points) {
    Vec3 n;
    double perimeter = 0.0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Vec3 a = ToVec3(points[k]), b = ToVec3(points[(k + 1) % points.size()]);
        n = n + Vec3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
        perimeter += Length(b - a);
    }
    const double size = Length(n);
    if (!std::isfinite(size) || !(size > kDegenerateArea * perimeter * perimeter)) return {};
    return (1.0 / size) * n;
}

Vec3 Centre(std::span<const GraphPoint3> points) {
    Vec3 sum;
    for (const GraphPoint3& p : points) sum = sum + ToVec3(p);
    return (1.0 / static_cast<double>(points.size())) * sum;
}

struct Item {
    const GraphObject3D* object = nullptr;
    const GraphFace3D* face = nullptr;  // else the line piece a–b (b follows a in its line)
    const GraphPoint3* a = nullptr;
    const GraphPoint3* b = nullptr;
    bool black = false;
    Vec3 normal;
    Vec3 centre;  // of a face's corners
    double depth = 0.0;
    std::size_t recorded = 0;
    std::span<const GraphPoint3> Points() const {
        return face ? std::span<const GraphPoint3>(face->points) : std::span<const GraphPoint3>(a, 2);
    }
};

// What the picture draws: faces with an area and line pieces of finite points, and the
// labels, within the picture's limit.
struct Drawables {
    std::vector<Item> items;
    std::vector<std::pair<const GraphObject3D*, const GraphLabel3D*>> labels;
    Vec3 low{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
             std::numeric_limits<double>::infinity()};
    Vec3 high = -1.0 * low;

    void Widen(const GraphPoint3& p) {
        low = {std::min(low.x, double(p[0])), std::min(low.y, double(p[1])), std::min(low.z, double(p[2]))};
        high = {std::max(high.x, double(p[0])), std::max(high.y, double(p[1])),
                std::max(high.z, double(p[2]))};
    }
    bool Full() const { return items.size() + labels.size() >= kMaxPicturePrimitives; }
    bool Empty() const { return items.empty() && labels.empty(); }
};

Drawables Collect(const GraphObjects3D& objects) {
    Drawables d;
    for (const GraphObject3D& o : objects) {
        for (const GraphFace3D& face : o.faces) {
            if (d.Full()) break;
            if (face.points.size() < 3 || !std::all_of(face.points.begin(), face.points.end(), IsFinite))
                continue;
            const Vec3 n = FaceNormal(face.points);
            if (IsZero(n)) continue;
            d.items.push_back({&o, &face, nullptr, nullptr, false, n, Centre(face.points), 0.0, 0});
            for (const GraphPoint3& p : face.points) d.Widen(p);
        }
        for (const GraphLine3D& line : o.lines) {
            for (std::size_t k = 1; k < line.points.size() && !d.Full(); ++k) {
                const GraphPoint3& a = line.points[k - 1];
                const GraphPoint3& b = line.points[k];
                if (!IsFinite(a) || !IsFinite(b) || a == b) continue;
                d.items.push_back({&o, nullptr, &a, &b, line.black, {}, {}, 0.0, 0});
                d.Widen(a);
                d.Widen(b);
            }
        }
        for (const GraphLabel3D& label : o.labels) {
            if (d.Full()) break;
            if (label.text.empty() || !IsFinite(label.at)) continue;
            if (!(label.height > 0.0f) && !(label.pixelSize > 0.0f)) continue;
            d.labels.emplace_back(&o, &label);
            d.Widen(label.at);
        }
    }
    return d;
}

class Projection {
public:
    Projection(const GraphCamera3D& camera, Vec3 low, Vec3 high) {
        const double a = camera.azimuth * std::numbers::pi / 180.0;
        const double e = camera.elevation * std::numbers::pi / 180.0;
        m_toViewer = {std::cos(e) * std::cos(a), std::cos(e) * std::sin(a), std::sin(e)};
        m_right = {-std::sin(a), std::cos(a), 0.0};
        m_up = Cross(m_toViewer, m_right);
        m_centre = 0.5 * (low + high);
        const double radius = 0.5 * Length(high - low);
        if (camera.perspective > 0.0f && radius > 0.0 && std::isfinite(radius))
            m_eyeDistance = std::max(double(camera.perspective), kMinEyeDistance) * radius;
    }

    // Picture coordinates before the fit, y up.
    GraphPoint Flat(const GraphPoint3& p) const {
        const Vec3 q = ToVec3(p) - m_centre;
        const double s = Shrink(q);
        return {Dot(q, m_right) * s, Dot(q, m_up) * s};
    }
    double Depth(Vec3 p) const { return Dot(p - m_centre, m_toViewer); }
    // How much nearer and farther things grow and shrink: 1 in the centre's plane.
    double Shrink(Vec3 q) const {
        return m_eyeDistance > 0.0 ? m_eyeDistance / (m_eyeDistance - Dot(q, m_toViewer)) : 1.0;
    }
    // The unit vector from a point towards the viewer.
    Vec3 TowardsViewer(Vec3 p) const {
        if (m_eyeDistance <= 0.0) return m_toViewer;
        const Vec3 l = Unit(m_centre + m_eyeDistance * m_toViewer - p);
        return IsZero(l) ? m_toViewer : l;
    }
    Vec3 Centre() const { return m_centre; }
    DepthViewer Viewer() const {
        return {m_eyeDistance > 0.0, m_toViewer, m_centre + m_eyeDistance * m_toViewer};
    }

private:
    Vec3 m_toViewer, m_right, m_up, m_centre;
    double m_eyeDistance = 0.0;  // 0: parallel
};

// The fit of the projected points into the picture, then zoom and pan.
class PixelMapping {
public:
    PixelMapping(const GraphRect& flat, const GraphCamera3D& camera, int width, int height)
        : m_fit(FitViewToPicture(flat, width, height)),
          m_zoom(camera.zoom),
          m_cx(width / 2.0),
          m_cy(height / 2.0),
          m_panX(double(camera.panX) * width),
          m_panY(double(camera.panY) * height) {}
    PixelPoint Map(GraphPoint p) const {
        const PixelPoint fitted = m_fit.Map(p);
        return {m_cx + (fitted.x - m_cx) * m_zoom + m_panX, m_cy + (fitted.y - m_cy) * m_zoom - m_panY};
    }
    double PixelsPerUnit() const { return m_fit.scale * m_zoom; }

private:
    ViewMapping m_fit;
    double m_zoom, m_cx, m_cy, m_panX, m_panY;
};

// Everything is clipped to a band around the picture, so that no painter meets a
// coordinate out of its range however far the zoom and pan take the scene.
class Clipper {
public:
    Clipper(int width, int height) {
        const double guard = std::max(width, height);
        m_low = {-guard, -guard};
        m_high = {width + guard, height + guard};
    }
    bool Inside(PixelPoint p) const {
        return p.x >= m_low.x && p.x <= m_high.x && p.y >= m_low.y && p.y <= m_high.y;
    }

    // Sutherland–Hodgman against the four sides.
    std::vector<PixelPoint> Polygon(std::vector<PixelPoint> points) const {
        if (std::all_of(points.begin(), points.end(), [this](PixelPoint p) { return Inside(p); }))
            return points;
        for (int side = 0; side < 4 && !points.empty(); ++side) {
            const auto inside = [&](PixelPoint p) {
                switch (side) {
                    case 0:
                        return p.x >= m_low.x;
                    case 1:
                        return p.x <= m_high.x;
                    case 2:
                        return p.y >= m_low.y;
                    default:
                        return p.y <= m_high.y;
                }
            };
            const auto cut = [&](PixelPoint a, PixelPoint b) {
                const double edge = side == 0   ? m_low.x
                                    : side == 1 ? m_high.x
                                    : side == 2 ? m_low.y
                                                : m_high.y;
                const double t = side < 2 ? (edge - a.x) / (b.x - a.x) : (edge - a.y) / (b.y - a.y);
                return PixelPoint{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
            };
            std::vector<PixelPoint> kept;
            for (std::size_t k = 0; k < points.size(); ++k) {
                const PixelPoint a = points[k], b = points[(k + 1) % points.size()];
                if (inside(a)) {
                    kept.push_back(a);
                    if (!inside(b)) kept.push_back(cut(a, b));
                } else if (inside(b)) {
                    kept.push_back(cut(a, b));
                }
            }
            points = std::move(kept);
        }
        return points;
    }

    // Liang–Barsky; false when nothing of the piece is left.
    bool Segment(PixelPoint& a, PixelPoint& b) const {
        double t0 = 0.0, t1 = 1.0;
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {a.x - m_low.x, m_high.x - a.x, a.y - m_low.y, m_high.y - a.y};
        for (int k = 0; k < 4; ++k) {
            if (p[k] == 0.0) {
                if (q[k] < 0.0) return false;
                continue;
            }
            const double t = q[k] / p[k];
            if (p[k] < 0.0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
        const PixelPoint from = a;
        a = {from.x + t0 * dx, from.y + t0 * dy};
        b = {from.x + t1 * dx, from.y + t1 * dy};
        return true;
    }

private:
    PixelPoint m_low, m_high;
};

// The polygon with every side moved outwards by `by` pixels (mitred, at most twice that at
// a corner), so that neighbouring faces overlap instead of letting the background show
// through the seam their smoothed edges leave.
std::vector<PixelPoint> Widened(const std::vector<PixelPoint>& points, double by) {
    double area = 0.0;
    const std::size_t n = points.size();
    for (std::size_t k = 0; k < n; ++k) {
        const PixelPoint& a = points[k];
        const PixelPoint& b = points[(k + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    if (area == 0.0) return points;
    const double side = area > 0.0 ? 1.0 : -1.0;
    const auto outward = [&](const PixelPoint& a, const PixelPoint& b, PixelPoint& normal) {
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (!(length > 0.0)) return false;
        normal = {side * (b.y - a.y) / length, -side * (b.x - a.x) / length};
        return true;
    };
    std::vector<PixelPoint> out = points;
    for (std::size_t k = 0; k < n; ++k) {
        PixelPoint n1, n2;
        if (!outward(points[(k + n - 1) % n], points[k], n1) || !outward(points[k], points[(k + 1) % n], n2))
            continue;
        const double bend = 1.0 + n1.x * n2.x + n1.y * n2.y;  // 2 cos² of half the turn
        if (bend < 0.5) continue;                             // a spike: left as it is
        out[k] = {points[k].x + by * (n1.x + n2.x) / bend, points[k].y + by * (n1.y + n2.y) / bend};
    }
    return out;
}

COLORREF Shaded(COLORREF colour, double light) {
    const auto channel = [light](COLORREF c) {
        return static_cast<BYTE>(std::clamp(std::lround((c & 0xFF) * light), 0L, 255L));
    };
    return RGB(channel(colour), channel(colour >> 8), channel(colour >> 16));
}

class Painting {
public:
    Painting(const Projection& projection, const PixelMapping& mapping, const Clipper& clip,
             IGraphPainter& painter, int width, int height, double minTextPixels)
        : m_projection(projection),
          m_mapping(mapping),
          m_clip(clip),
          m_painter(painter),
          m_width(width),
          m_height(height),
          m_minTextPixels(std::isfinite(minTextPixels) ? minTextPixels : 0.0) {}

    PixelPoint Pixel(const GraphPoint3& p) const { return m_mapping.Map(m_projection.Flat(p)); }

    void Face(const Item& item, std::span<const PixelPoint> pixels) const {
        const GraphFace3D& face = *item.face;
        const double light =
            0.55 + 0.45 * std::abs(Dot(item.normal, m_projection.TowardsViewer(item.centre)));
        const std::vector<PixelPoint> clipped = m_clip.Polygon({pixels.begin(), pixels.end()});
        if (clipped.size() >= 3) m_painter.Area(Widened(clipped, kSeam), Shaded(item.object->colour, light));
        if (face.blackEdges == kAllEdges) {
            if (clipped.size() >= 2) m_painter.Path(clipped, true, false, 0, 0, false);
            return;
        }
        for (std::size_t k = 0; k < pixels.size() && k < 32; ++k) {
            if (face.EdgeIsBlack(k)) Piece(pixels[k], pixels[(k + 1) % pixels.size()], 0);
        }
    }

    void Piece(PixelPoint a, PixelPoint b, COLORREF colour) const {
        if (m_clip.Segment(a, b)) m_painter.Path({a, b}, false, false, colour, 0, false);
    }

    void Label(const GraphObject3D& object, const GraphLabel3D& label) const {
        const PixelPoint at = Pixel(label.at);
        if (!m_clip.Inside(at)) return;
        double height = label.pixelSize;
        if (label.height > 0.0f)
            height = label.height * m_mapping.PixelsPerUnit() *
                     m_projection.Shrink(ToVec3(label.at) - m_projection.Centre());
        if (height > 0.0) height = std::max(height, m_minTextPixels);
        if (!(height >= 0.5) || height > m_height) return;  // unreadable, or beyond the picture
        const double width = GraphTextWidth(height, label.text);
        PixelPoint anchor = at;
        if (label.align == GraphLabelAlign::BottomCentre) anchor = {at.x - width / 2.0, at.y - 0.25 * height};
        // The fit holds the labels' points, not their boxes: one that would run over the
        // picture's edge moves inside it.
        if (width <= m_width) anchor.x = std::clamp(anchor.x, 0.0, m_width - width);
        if (height <= m_height) anchor.y = std::clamp(anchor.y, height, double(m_height));
        m_painter.Text(anchor, 0.0, height, width, label.text, object.colour & 0xFFFFFF);
    }

private:
    static constexpr double kSeam = 0.5;  // pixels a face reaches over its neighbours
    const Projection& m_projection;
    const PixelMapping& m_mapping;
    const Clipper& m_clip;
    IGraphPainter& m_painter;
    double m_width, m_height;
    double m_minTextPixels;
};

}  // namespace
}  // namespace render_3d

void RenderScene3D(const GraphObjects3D& objects, const GraphCamera3D& camera, IGraphPainter& painter,
                   int width, int height, double minTextPixels) {
    using namespace render_3d;
    Drawables d = Collect(objects);
    if (d.Empty() || width < 1 || height < 1) return;
    const Projection projection(camera, d.low, d.high);

    GraphRect flat{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    const auto widen = [&](const GraphPoint3& p) {
        const GraphPoint q = projection.Flat(p);
        flat = {std::min(flat.x1, q.x), std::min(flat.y1, q.y), std::max(flat.x2, q.x),
                std::max(flat.y2, q.y)};
    };
    for (Item& item : d.items) {
        if (item.face) {
            for (const GraphPoint3& p : item.face->points) widen(p);
            item.depth = projection.Depth(item.centre);
        } else {
            widen(*item.a);
            widen(*item.b);
            item.depth = projection.Depth(0.5 * (ToVec3(*item.a) + ToVec3(*item.b)));
        }
    }
    for (const auto& [object, label] : d.labels) widen(label->at);

    // A closed body's faces that turn their back to the eye are hidden by its others.
    std::erase_if(d.items, [&](const Item& item) {
        return item.face && item.face->closedBody &&
               Dot(item.normal, projection.TowardsViewer(item.centre)) < 0.0;
    });
    for (std::size_t i = 0; i < d.items.size(); ++i) d.items[i].recorded = i;
    std::stable_sort(d.items.begin(), d.items.end(),
                     [](const Item& x, const Item& y) { return x.depth < y.depth; });

    const PixelMapping mapping(flat, camera, width, height);
    const Clipper clip(width, height);
    const Painting paint(projection, mapping, clip, painter, width, height, minTextPixels);
    std::vector<PixelPoint> pixels;
    std::vector<std::size_t> firstPixel;
    for (const Item& item : d.items) {
        firstPixel.push_back(pixels.size());
        for (const GraphPoint3& p : item.Points()) pixels.push_back(paint.Pixel(p));
    }
    std::vector<DepthPiece> pieces;
    pieces.reserve(d.items.size());
    for (std::size_t i = 0; i < d.items.size(); ++i) {
        const Item& item = d.items[i];
        const std::span<const GraphPoint3> points = item.Points();
        pieces.push_back({points,
                          {pixels.data() + firstPixel[i], points.size()},
                          item.face != nullptr,
                          item.normal,
                          item.recorded});
    }
    double size = 0.0;
    for (const double v : {d.low.x, d.low.y, d.low.z, d.high.x, d.high.y, d.high.z})
        size = std::max(size, std::abs(v));
    for (const std::size_t i :
         PaintingOrder(pieces, projection.Viewer(), kPlaneTolerance * size, width, height)) {
        const Item& item = d.items[i];
        if (item.face)
            paint.Face(item, pieces[i].pixels);
        else
            paint.Piece(pieces[i].pixels[0], pieces[i].pixels[1],
                        item.black ? 0 : item.object->colour & 0xFFFFFF);
    }
    for (const auto& [object, label] : d.labels) paint.Label(*object, *label);
}
