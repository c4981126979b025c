#include <cairo.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "host/scene_export.h"
#include "platform/vistrom/plotarin_2d.h"
#include "tests/support/temp_dir.h"

namespace {

struct PathCase {
    const char* position;
    const char* expected;
};

const PathCase kPaths[] = {
    {"/data/pos1.zvx", "/data/pos1-2D.png"},
    {"/data/v1.2/pos", "/data/v1.2/pos-2D.png"},
    {"rel\\dir\\a.b.zvx", "rel/dir/a.b-2D.png"},
    {"/data/.hidden", "/data/.hidden-2D.png"},
};

TEST(SceneExport, PreviewPathSitsBesideThePosition) {
    for (const PathCase& c : kPaths) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(PreviewPicturePath(c.position, "-2D"), c.expected);
    }
}

TEST(SceneExport, WritesTheHeldDrawingAsPng) {
    TempDir dir;
    CPlotarin2D graph(200, 100);
    graph.SetPen(RGB(0, 0, 255), 0, 0, FALSE);
    graph.DrawRectangle(0, 0, 20, 10);
    const std::string written = WritePreviewPng(graph, dir / "pos1.zvx");
    ASSERT_EQ(written, dir / "pos1-2D.png");
    cairo_surface_t* png = cairo_image_surface_create_from_png(written.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 200);
    const auto* centre = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(png) +
                                                                50 * cairo_image_surface_get_stride(png));
    EXPECT_EQ(centre[100] & 0xFFFFFF, 0x0000FFu);  // the rectangle fills the middle
    cairo_surface_destroy(png);
}

TEST(SceneExport, ReportsAFolderThatDoesNotExist) {
    TempDir dir;
    CPlotarin2D graph;
    graph.DrawLine(0, 0, 1, 1);
    EXPECT_EQ(WritePreviewPng(graph, dir / "missing/pos1.zvx"), "");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
