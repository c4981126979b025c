#include <cairo.h>

#include <cstdint>
#include <cstdlib>

#include <gtest/gtest.h>

#include "framework/geometry/sketch/sketch_drawer.h"
#include "framework/geometry/sketch/sketch_graph_functions.h"
#include "platform/vistrom/plotarin_2d.h"
#include "tests/support/font_cache_leaks.h"
#include "tests/support/temp_dir.h"

namespace {

// A PNG read back through cairo: pixel colours as 0xRRGGBB.
class SketchPng {
public:
    explicit SketchPng(const std::string& path)
        : m_surface(cairo_image_surface_create_from_png(path.c_str())) {}
    ~SketchPng() { cairo_surface_destroy(m_surface); }
    SketchPng(const SketchPng&) = delete;
    SketchPng& operator=(const SketchPng&) = delete;
    bool ok() const { return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(m_surface); }
    int height() const { return cairo_image_surface_get_height(m_surface); }
    std::uint32_t At(int x, int y) const {
        const unsigned char* data = cairo_image_surface_get_data(m_surface);
        const int stride = cairo_image_surface_get_stride(m_surface);
        return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
    }
    // Whether a pixel in the square of the given radius about (x, y) passes the test.
    template <class Test>
    bool Near(int x, int y, int radius, Test test) const {
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                if (test(At(x + dx, y + dy))) return true;
            }
        }
        return false;
    }

private:
    cairo_surface_t* m_surface;
};

// The view (0, 0)–(150, 100) fills a 600 × 400 picture inside its 3 % margin: 3.76 pixels
// a unit about the picture's centre.
// Lines are drawn smoothed: their pixels are blends of the line colour with white.
bool Bluish(std::uint32_t rgb) {
    const int r = (rgb >> 16) & 0xFF;
    const int g = (rgb >> 8) & 0xFF;
    const int b = rgb & 0xFF;
    return b > r + 40 && b > g + 40;
}

bool Dark(std::uint32_t rgb) {
    return ((rgb >> 16) & 0xFF) < 100 && ((rgb >> 8) & 0xFF) < 100 && (rgb & 0xFF) < 100;
}

bool Grey(std::uint32_t rgb) {
    const int r = (rgb >> 16) & 0xFF;
    return r < 240 && r == static_cast<int>((rgb >> 8) & 0xFF) && r == static_cast<int>(rgb & 0xFF);
}

int PixelX(double x) {
    return static_cast<int>(300 + (x - 75) * 3.76);
}
int PixelY(double y) {
    return static_cast<int>(200 - (y - 50) * 3.76);
}

TEST(SketchPicture, ComposedSketchShowsEachSymbolWhereItWasDrawn) {
    CPlotarin2D g(600, 400);
    SketchDrawer d;
    g.Clear();
    d.DrawBrokenMember(&g, 10, 60, 140, 90, 0, 2, 3);
    d.DrawBolt(&g, 16, 0, {40, 20}, {80, 20}, 0);
    d.DrawDimensionLine(&g, 10, 50, 140, 50, 0, -5, "", 0, 2, 0);
    d.DrawRoundSection(&g, 110, 5, 145, 40, 1, 0, 8);
    d.SetTextSize(&g, 4.0f, 16);
    d.DrawLabel(&g, {12, 92}, "Pfette", 0);
    g.SetExtents(0, 0, 150, 100);

    TempDir dir;
    const std::string path = std::getenv("SKETCH_PNG") ? std::getenv("SKETCH_PNG") : dir / "sketch.png";
    ASSERT_TRUE(g.RenderPng(path));
    SketchPng png(path);
    ASSERT_TRUE(png.ok());
    ASSERT_EQ(png.width(), 600);
    ASSERT_EQ(png.height(), 400);

    const std::uint32_t lightGrey = 0xD4D4D4;
    const std::uint32_t boltGrey = 0x808080;
    EXPECT_EQ(png.At(PixelX(50), PixelY(75)), lightGrey);       // inside the member
    EXPECT_EQ(png.At(PixelX(35), PixelY(20)), boltGrey);        // the bolt's head
    EXPECT_EQ(png.At(PixelX(96), PixelY(28)), boltGrey);        // its nut
    EXPECT_EQ(png.At(PixelX(60), PixelY(22)), boltGrey);        // its shank
    EXPECT_EQ(png.At(PixelX(127.5), PixelY(22.5)), lightGrey);  // the round section's middle
    // The dimension in the mark colour (COLORREF 12599360: red 64, green 64, blue 192).
    EXPECT_TRUE(png.Near(PixelX(20), PixelY(45), 2, Bluish));
    EXPECT_TRUE(png.Near(PixelX(10), PixelY(47.5), 2, Bluish));  // its extension line
    EXPECT_FALSE(png.Near(PixelX(20), PixelY(40), 2, Bluish));
    EXPECT_TRUE(png.Near(PixelX(50), PixelY(64.5), 2, Grey));  // the member's dashed grey line
    EXPECT_TRUE(png.Near(PixelX(9.2), PixelY(75), 3, Dark));   // the zigzag end
    bool labelInk = false;
    for (int x = PixelX(12); x < PixelX(22) && !labelInk; ++x) {
        labelInk = png.Near(x, PixelY(93.5), 0, Dark);
    }
    EXPECT_TRUE(labelInk);
    EXPECT_EQ(png.At(PixelX(75), PixelY(5)), 0xFFFFFFu);    // nothing below the bolt
    EXPECT_EQ(png.At(PixelX(100), PixelY(35)), 0xFFFFFFu);  // nor between bolt and section
}

}  // namespace
