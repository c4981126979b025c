// The 3D graph's pictures: the BMP it saves as the view a person sees, the PNG/SVG
// previews and the EMF, all from one renderer. Files are written whole or not at all.
#include <algorithm>

#include "platform/vistrom/cairo_painter.h"
#include "platform/vistrom/emf_writer.h"
#include "platform/vistrom/plotarin_3d.h"
#include "platform/vistrom/scene_renderer_3d.h"
#include "platform/win/files.h"

namespace {

// The scene and, over it, the message lines; labels at least `minTextPixels` high.
void PaintView(const CPlotarin3D& graph, IGraphPainter& painter, int width, int height,
               double minTextPixels = 0.0) {
    RenderScene3D(graph.Objects(), graph.Camera(), painter, width, height, minTextPixels);
    double y = kFirstMessageTop;
    for (const auto& [line, text] : graph.Messages()) DrawMessageLine(painter, y, text, 0.0);
}

BOOL WriteView(const CPlotarin3D& graph, PictureFormat format, const std::string& path, int width,
               int height) {
    if (width <= 0 || height <= 0) {
        width = std::max(graph.GetClientWidth(), 1);
        height = std::max(graph.GetClientHeight(), 1);
    }
    return WritePicture(format, path, width, height, graph.Background(),
                        [&](IGraphPainter& painter) { PaintView(graph, painter, width, height); });
}

}  // namespace

void CPlotarin3D::Paint(IGraphPainter& painter, int width, int height) const {
    PaintView(*this, painter, width, height, kMinScreenTextPixels);
}

BOOL CPlotarin3D::SaveBmp3D(const std::string& path) {
    Record(33, "SaveBmp3D", path);
    return WriteView(*this, PictureFormat::Bmp, path, 0, 0);
}

BOOL CPlotarin3D::RenderPng(const std::string& path, int width, int height) const {
    return WriteView(*this, PictureFormat::Png, path, width, height);
}

BOOL CPlotarin3D::RenderSvg(const std::string& path, int width, int height) const {
    return WriteView(*this, PictureFormat::Svg, path, width, height);
}

BOOL CPlotarin3D::RenderEmf(const std::string& path) const {
    const int width = std::max(GetClientWidth(), 1);
    const int height = std::max(GetClientHeight(), 1);
    CEmfWriter writer(width, height);
    RenderScene3D(m_objects, m_camera, writer, width, height);
    return !path.empty() && WriteFileAtomic(path, writer.Finish(), FileDurability::Regenerable) ? TRUE
                                                                                                : FALSE;
}
