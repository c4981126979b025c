// The 2D graph's pictures: the EMF of the documents and the PNG/SVG previews, all from
// one renderer. Files are written whole or not at all.
#include <cmath>

#include "platform/vistrom/cairo_painter.h"
#include "platform/vistrom/emf_writer.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/win/files.h"

namespace {

BOOL RenderPreview(const CPlotarin2D& graph, PictureFormat format, const std::string& path, int width,
                   int height) {
    if (width <= 0 || height <= 0) {
        width = std::max(graph.GetClientWidth(), 1);
        height = std::max(graph.GetClientHeight(), 1);
    }
    return WritePicture(format, path, width, height, RGB(255, 255, 255),
                        [&](IGraphPainter& painter) { RenderScene(graph, painter, width, height, true); });
}

}  // namespace

void CPlotarin2D::Paint(IGraphPainter& painter, int width, int height) const {
    RenderScene(*this, painter, width, height, true, kMinScreenTextPixels);
}

BOOL CPlotarin2D::SaveEmf(const std::string& path) {
    Record(38, "SaveEmf", path);
    const int width = std::max(m_clientWidth, 1);
    const int height = std::max(m_clientHeight, 1);
    CEmfWriter writer(width, height);
    const bool widthGiven = m_printedWidthCm > 0.0 && std::isfinite(m_printedWidthCm);
    const double printedMm = 10.0 * (widthGiven ? m_printedWidthCm : 15.0);
    RenderScene(*this, writer, width, height, false, kMinPrintedTextMm * width / printedMm);
    return !path.empty() && WriteFileAtomic(path, writer.Finish(), FileDurability::Regenerable) ? TRUE
                                                                                                : FALSE;
}

BOOL CPlotarin2D::RenderPng(const std::string& path, int width, int height) const {
    return RenderPreview(*this, PictureFormat::Png, path, width, height);
}

BOOL CPlotarin2D::RenderSvg(const std::string& path, int width, int height) const {
    return RenderPreview(*this, PictureFormat::Svg, path, width, height);
}
