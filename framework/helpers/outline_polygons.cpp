#include "framework/helpers/outline_polygons.h"

#include <cmath>
#include <numbers>

#include "framework/helpers/point_list_ops.h"

XYVector IOutline(double x, double y, double W, double H, double tf, double tw, double k) {
    const double a = (W - tw) / 2.0 - k;
    XYVector p = {{0, 0},
                  {0, tf},
                  {a, tf},
                  {a + k, tf + k},
                  {a + k, H - tf - k},
                  {a, H - tf},
                  {0, H - tf},
                  {0, H},
                  {W, H},
                  {W, H - tf},
                  {W - a, H - tf},
                  {W - a - k, H - tf - k},
                  {W - a - k, tf + k},
                  {W - a, tf},
                  {W, tf},
                  {W, 0}};
    MovePoints(p, x - W / 2.0, y - H / 2.0);
    return p;
}

XYVector IOutlineAt(XY centre, double W, double H, double tf, double tw, double k) {
    return IOutline(centre.x, centre.y, W, H, tf, tw, k);
}

XYVector TwinWebOutline(double x, double y, double W, double H, double tf, double tw, double k, double e) {
    XYVector p = {// outer contour, chamfered at the outer faces of the webs
                  {0, 0},
                  {0, tf},
                  {e - k, tf},
                  {e, tf + k},
                  {e, H - tf - k},
                  {e - k, H - tf},
                  {0, H - tf},
                  {0, H},
                  {W, H},
                  {W, H - tf},
                  {W - e + k, H - tf},
                  {W - e, H - tf - k},
                  {W - e, tf + k},
                  {W - e + k, tf},
                  {W, tf},
                  {W, 0},
                  {0, 0},
                  // inner opening between the webs
                  {e + tw, tf},
                  {e + tw, H - tf},
                  {W - e - tw, H - tf},
                  {W - e - tw, tf},
                  {e + tw, tf}};
    MovePoints(p, x - W / 2.0, y - H / 2.0);
    return p;
}

XYVector TwinWebOutlineAt(XY centre, double W, double H, double tf, double tw, double k, double e) {
    return TwinWebOutline(centre.x, centre.y, W, H, tf, tw, k, e);
}

XYVector UnequalIOutlineAt(XY centre, double Wt, double Wb, double hw, double tt, double tb, double tw,
                           double k) {
    const double a = (Wb - tw) / 2.0 - k;
    const double b = (Wt - tw) / 2.0 - k;
    const double L = tb + hw;
    const double c = a - b + Wt - b;
    XYVector p = {{0, 0},          {0, tb},         {a, tb},
                  {a + k, tb + k}, {a + k, L - k},  {a, L},
                  {a - b, L},      {a - b, L + tt}, {a - b + Wt, L + tt},
                  {a - b + Wt, L}, {c, L},          {c - k, L - k},
                  {c - k, tb + k}, {c, tb},         {c + a, tb},
                  {c + a, 0}};
    MovePoints(p, centre.x - Wb / 2.0, centre.y - (hw / 2.0 + tb));
    return p;
}

XYVector RectangleOutline(double x, double y, double w, double h) {
    return {{x - w / 2, y + h / 2}, {x + w / 2, y + h / 2}, {x + w / 2, y - h / 2}, {x - w / 2, y - h / 2}};
}

XYVector SymbolOutline(int kind, double dx, double dy, double size, int count) {
    XYVector p;
    if (kind == 0) {
        const int n = count < 1 ? 28 : count;
        for (int j = 0; j < n; ++j) {
            const double t = 2.0 * std::numbers::pi * j / n;
            p.push_back(XY{static_cast<float>(size * std::cos(t)), static_cast<float>(size * std::sin(t))});
        }
    } else if (kind == 1) {
        // Four arms of half-width 0.35r reaching to r, narrowing to 0.40r at 0.55r.
        const double r = size;
        const double w = 0.35 * r;
        const double n1 = r - (0.45 * r + 0.35 * r + 0.15 * r) + 0.35 * r;  // 0.40r
        const double n2 = n1 + 0.15 * r;                                    // 0.55r
        p = {{w, r},    {n1, n2},  {n2, n2},  {n2, n1},  {r, w},     {r, -w},    {n2, -n1},
             {n2, -n2}, {n1, -n2}, {w, -r},   {-w, -r},  {-n1, -n2}, {-n2, -n2}, {-n2, -n1},
             {-r, -w},  {-r, w},   {-n2, n1}, {-n2, n2}, {-n1, n2},  {-w, r}};
    }
    MovePoints(p, dx, dy);
    return p;
}
