// A picture a 2D graph rendered as PNG, read back through cairo, and the renderer's mapping of
// drawing coordinates into its pixels, for the tests that check where ink lies.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/vistrom/plotarin_2d.h"
#include "platform/win/win_types.h"

namespace png_picture {

// A PNG read back through cairo: pixel colours as 0xRRGGBB.
class PngImage {
public:
    explicit PngImage(const std::string& path)
        : m_surface(cairo_image_surface_create_from_png(path.c_str())) {}
    ~PngImage() { cairo_surface_destroy(m_surface); }
    bool ok() const { return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS; }
    std::uint32_t At(int x, int y) const {
        const unsigned char* data = cairo_image_surface_get_data(m_surface);
        const int stride = cairo_image_surface_get_stride(m_surface);
        return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
    }
    // A dark pixel (an outline, a dimension line or its text) near (x, y).
    bool DarkNear(int x, int y, int radius) const {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const std::uint32_t c = At(x + dx, y + dy);
                if ((c >> 16 & 0xFF) < 90 && (c >> 8 & 0xFF) < 90 && (c & 0xFF) < 90) return true;
            }
        return false;
    }

private:
    cairo_surface_t* m_surface;
};

// 0x00BBGGRR as the PNG's 0xRRGGBB.
inline std::uint32_t Rgb(COLORREF c) {
    return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}

// The renderer's mapping of the graph's view into a picture (3 % margin, one scale, centred).
struct Mapping {
    Mapping(const CPlotarin2D& g, int width, int height) {
        const GraphRect v = g.ViewRect();
        scale = std::min(width * 0.94 / v.Width(), height * 0.94 / v.Height());
        ox = width / 2.0 - (v.x1 + v.x2) / 2 * scale;
        oy = height / 2.0 + (v.y1 + v.y2) / 2 * scale;
    }
    int X(double x) const { return static_cast<int>(std::lround(ox + x * scale)); }
    int Y(double y) const { return static_cast<int>(std::lround(oy - y * scale)); }
    double scale, ox, oy;
};

}  // namespace png_picture
